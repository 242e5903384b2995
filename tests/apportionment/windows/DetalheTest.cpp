/*
 * Drives the period list and its detail window through the widgets a clerk uses, then checks what
 * the window showed and what the database holds. Many tests insert periods with ids from 9001,
 * open the list with abreLista and hand a lambda to altera or novo, which receives the detail
 * window; what the lambda captures is asserted afterwards, often beside the row read back with
 * stored. Rows and settings written before abreLista are part of what the window starts from,
 * while those written after it stand for another session's work. The fixture's errors and rec
 * collect messages, and many tests end by expecting them empty. One test exercises bare Qt tab
 * widgets instead, and the last only saves pictures.
 */
#include "WindowsFixture.h"

#include "apportionment/ApuracaoComum.h"
#include "apportionment/ApuracaoIcmsIPIDetalheBlocoK.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DbGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <map>

namespace {

using fiscal::TF_ApuracaoIcmsIPIDetalhe;
using janelastest::Janelas;
using janelastest::quandoModal;

using Detalhe = Janelas;

// Adds a company together with the access row that links it to the user FISCAL. The state goes
// both into the uf column and into the name, so company 5 with SC becomes "EMPRESA DE TESTE SC
// LTDA" and can be told apart by name.
void empresa(int codigo, const char* uf, const char* cnpj, const char* ie)
{
    // The first arg call fills both %1 places, in the company and in its access row. What is left
    // is %2 to %4, which the three-string arg fills in one pass: uf, cnpj, ie. The call order
    // therefore has to match the numbering.
    fiscaltest::adminExec(
        QStringLiteral("insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, "
                       "inscricao_estadual, uf) values (%1, 'EMPRESA DE TESTE %2 LTDA', 'J', '%3', '%4', '%2'); "
                       "insert into tresk.usuario_empresa values ('FISCAL', %1)")
            .arg(codigo)
            .arg(QLatin1String(uf), QLatin1String(cnpj), QLatin1String(ie)));
}

// The demo companies 21 to 24 for the test user, as the demo's own user has them.
void demoDeOutrosEstados()
{
    // generate_series includes both ends, so four rows are offered. The conflict clause leaves an
    // access row that already exists as it is, so the call does not fail where the user has some
    // of these companies.
    fiscaltest::adminExec(QStringLiteral("insert into tresk.usuario_empresa (usuario, codigo_empresa) "
                                         "select 'FISCAL', c from generate_series(21, 24) c on conflict do nothing"));
}

// Asks whether the tab is offered in the bar, not whether its page is the current one. A page that
// is not in abas gives index -1, for which Qt answers false, the same as for a hidden tab.
bool abaVisivel(QTabWidget* abas, QWidget* pagina) { return abas->isTabVisible(abas->indexOf(pagina)); }

// Opens a new period for each of four companies from a single list, so the pages must follow
// escolheEmpresa while the list stays open. Companies 1 and 4 expect neither declaration page, 5
// only the DIME and 6 only the DMA.
TEST_F(Detalhe, DimeTabOnlyForSantaCatarinaAndDmaOnlyForBahia)
{
    // Both companies are inserted before the list opens, since escolheEmpresa later picks them in
    // that list.
    empresa(5, "SC", "11444777000161", "251040852");
    empresa(6, "BA", "45997418000153", "12345663");
    struct Caso {
        int empresa;
        bool dime;
        bool dma;
    } casos[] = {{1, false, false}, {4, false, false}, {5, true, false}, {6, false, true}};
    abreLista(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa);
        escolheEmpresa(c.empresa);
        // Both flags start at the opposite of what is expected. If novo never ran the lambda, the
        // comparisons below would fail instead of passing on a default value.
        bool dime = !c.dime, dma = !c.dma;
        QStringList abas;
        novo([&](TF_ApuracaoIcmsIPIDetalhe& d) {
            dime = abaVisivel(d.pgArquivos, d.tbsArquivoDIME);
            dma = abaVisivel(d.pgArquivos, d.tbsArquivoDMA);
            for (int i = 0; i < d.pgArquivos->count(); ++i)
                if (d.pgArquivos->isTabVisible(i))
                    abas << d.pgArquivos->tabText(i);
        });
        EXPECT_EQ(dime, c.dime);
        EXPECT_EQ(dma, c.dma);
        // startsWith on a string list compares the whole first element and contains looks for an
        // exact one, so a tab named "EFD" must come first and one named "DIEF" must be present,
        // whatever the state.
        EXPECT_TRUE(abas.startsWith(QStringLiteral("EFD")) && abas.contains(QStringLiteral("DIEF")));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The demo session works as company 1 (Mato Grosso do Sul); the clerk picks the Santa Catarina
// and Bahia companies in the list with the keyboard and opens their November 2025: the pages
// follow the company picked, not the session's.
TEST_F(Detalhe, DeclarationPagesFollowTheCompanyPickedInTheList)
{
    // Company 1 comes first and again last. The second time it follows the Bahia company, so the
    // test also covers the declaration pages being hidden again after another state showed one.
    struct Caso {
        int empresa;
        double periodo;
        bool dime, dma;
    } casos[] = {{1, 1, false, false}, {21, 2101, true, false}, {22, 2201, false, true}, {1, 1, false, false}};
    demoDeOutrosEstados();
    abreLista(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa);
        dbctrls::DbLookupCombo* combo = lista->cmbEmpresa;
        combo->setFocus();
        const int alvo = combo->findData(c.empresa);
        ASSERT_GE(alvo, 0);
        // Steps one entry at a time towards the target, down from a lower index and up from a
        // higher one. The ASSERT_NE ends the test as soon as a key press leaves the index where it
        // was, so the loop cannot run for ever.
        while (combo->currentIndex() != alvo) {
            const int antes = combo->currentIndex();
            QTest::keyClick(combo, antes < alvo ? Qt::Key_Down : Qt::Key_Up);
            ASSERT_NE(combo->currentIndex(), antes);
        }
        // Events still queued by the key presses are delivered here, before the period is looked
        // for among the rows of the company just picked.
        QCoreApplication::processEvents();
        selecionaPeriodo(c.periodo);
        bool dime = !c.dime, dma = !c.dma;
        // The lambda is only handed over here; it runs when the double click below brings up the
        // detail window. Registered after that click, it would come too late to look at the
        // window.
        noDetalhe([&](TF_ApuracaoIcmsIPIDetalhe& d) {
            dime = abaVisivel(d.pgArquivos, d.tbsArquivoDIME);
            dma = abaVisivel(d.pgArquivos, d.tbsArquivoDMA);
            // Only the Santa Catarina case leaves a picture. The maximised state is dropped first
            // so that the size set by resize holds, and the short wait lets the newly chosen pages
            // be laid out and painted before grab.
            if (c.dime) {
                d.setWindowState(Qt::WindowNoState);
                d.resize(1240, 760);
                d.PageControl1->setCurrentWidget(d.TabSheet4);
                d.pgArquivos->setCurrentWidget(d.tbsArquivoDIME);
                QTest::qWait(50);
                EXPECT_TRUE(d.grab().save(QStringLiteral("/tmp/detalhe-2101-dime.png")));
            }
        });
        // Stands in for the mouse: cellDoubleClicked is invoked with the grid's current row, the
        // one selecionaPeriodo chose, and column 0. The shownDetail check then confirms that a
        // detail window really came up.
        lista->cxGrid1DBTableView1->cellDoubleClicked(lista->cxGrid1DBTableView1->currentRow(), 0);
        EXPECT_TRUE(shownDetail);
        EXPECT_EQ(dime, c.dime);
        EXPECT_EQ(dma, c.dma);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The declaration tabs of a Mato Grosso do Sul period after a Santa Catarina one: only its own
// tabs, side by side, with no blank slot where the DIME tab stood.
TEST_F(Detalhe, TheFilesTabsCloseUpAfterAnotherStatesPeriod)
{
    // The demo companies' access must exist before the loop opens a list for 21 and 22. Company 1
    // is visited after each of them, so its five tabs are checked once after a DIME tab and once
    // after a DMA tab.
    demoDeOutrosEstados();
    struct Caso {
        int empresa;
        double periodo;
        QStringList abas;
    } casos[] = {
        {21, 2101, {"EFD", "Sintegra", "GIA", "DIME", "PGVAT", "DIEF"}},
        {1, 1, {"EFD", "Sintegra", "GIA", "PGVAT", "DIEF"}},
        {22, 2201, {"EFD", "Sintegra", "GIA", "DMA", "PGVAT", "DIEF"}},
        {1, 1, {"EFD", "Sintegra", "GIA", "PGVAT", "DIEF"}},
    };
    int passo = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.periodo);
        abreLista(c.empresa);
        QStringList abas;
        QString lacunas;
        // Maximised, the window keeps its size from one period to the next, as on the clerk's screen.
        altera(c.periodo, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.setWindowState(Qt::WindowMaximized);
            QTest::qWait(20);
            d.PageControl1->setCurrentWidget(d.TabSheet4);
            QTest::qWait(20);
            QTabBar* barra = d.pgArquivos->tabBar();
            // QRect::right() is the last pixel inside the tab, not the one after it. Starting at
            // -1 makes the first visible tab begin at 0; if that tab is 40 pixels wide it ends at
            // 39, and the next visible one must begin at 40.
            int direita = -1;
            // Hidden tabs keep their index in the bar, so they are stepped over without moving
            // direita. Space still kept for one of them then shows as a jump between its two
            // visible neighbours.
            for (int i = 0; i < barra->count(); ++i) {
                if (!barra->isTabVisible(i))
                    continue;
                abas << barra->tabText(i);
                const QRect r = barra->tabRect(i);
                // Each gap is added to the text rather than ending the loop, so a failure names
                // every tab that is out of place. Tabs that overlap are caught as well, since any
                // start other than direita + 1 counts.
                if (r.left() != direita + 1)
                    lacunas += QStringLiteral("%1 starts at %2 after %3; ").arg(barra->tabText(i)).arg(r.left()).arg(direita);
                direita = r.right();
            }
            // passo is raised before its value is used, so the pictures are numbered 1 to 4 in the
            // order of the cases. The two visits to company 1 get a picture each instead of
            // overwriting one another.
            EXPECT_TRUE(d.pgArquivos->grab().save(QStringLiteral("/tmp/detalhe-arquivos-%1.png").arg(++passo)));
            // The clerk files the state's own declaration from its tab.
            for (QWidget* propria : {static_cast<QWidget*>(d.tbsArquivoDIME), static_cast<QWidget*>(d.tbsArquivoDMA)})
                if (abaVisivel(d.pgArquivos, propria))
                    d.pgArquivos->setCurrentWidget(propria);
        });
        // The list comparison covers order as well as presence: DIME and DMA each have to stand
        // between GIA and PGVAT.
        EXPECT_EQ(abas, c.abas);
        EXPECT_TRUE(lacunas.isEmpty()) << lacunas.toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The same on a tab bar that nothing else lays out again (on the clerk's screen the window and
// its tab bar keep their size): the DIME and DMA tabs set for one state's period while the
// files page is hidden, then shown, period after period.
TEST(AbasDosArquivos, NoBlankSlotWhereATabWasHidden)
{
    // janela owns the whole tree: the stack is its child, and the pages and tab widget belong to
    // the stack in turn. Everything made with new below is therefore freed when janela leaves
    // scope.
    QWidget janela;
    auto* paginas = new QStackedWidget(&janela);
    paginas->addWidget(new QWidget);
    auto* abas = new QTabWidget;
    paginas->addWidget(abas);
    std::map<QString, QWidget*> pagina;
    // Every tab is added once, DMA and DIME both included, and from then on only its visibility
    // changes. The map keeps the page behind each name, so mostraAba can be given the page itself.
    for (const char* nome : {"EFD", "Sintegra", "GIA", "DMA", "DIME", "PGVAT", "DIEF"})
        abas->addTab(pagina[QString::fromLatin1(nome)] = new QWidget, QString::fromLatin1(nome));
    janela.resize(600, 200);
    // The stack is a plain child with no layout around it, so resizing janela alone would not size
    // it. Without this line the tab bar would not get the 600 pixels the positions are measured
    // in.
    paginas->resize(600, 200);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    // The order of states covers the different changes: SC to MS hides one tab, MS to BA shows
    // one, SC to BA swaps DIME for DMA in a single step, and BA to SP ends with neither.
    for (const char* uf : {"SC", "MS", "BA", "MS", "SC", "BA", "SP"}) {
        SCOPED_TRACE(uf);
        // Page 0 is the blank one. Going back to it hides the tab widget, so both mostraAba calls
        // act on a bar that is off screen; page 1 then brings it back, and only after that are the
        // tab positions read.
        paginas->setCurrentIndex(0);
        fiscal::apuracao::mostraAba(abas, pagina[QStringLiteral("DIME")], QLatin1String(uf) == QLatin1String("SC"));
        fiscal::apuracao::mostraAba(abas, pagina[QStringLiteral("DMA")], QLatin1String(uf) == QLatin1String("BA"));
        paginas->setCurrentIndex(1);
        QTest::qWait(10);
        int direita = -1;
        for (int i = 0; i < abas->count(); ++i) {
            if (!abas->isTabVisible(i))
                continue;
            EXPECT_EQ(abas->tabBar()->tabRect(i).left(), direita + 1) << abas->tabText(i).toStdString();
            direita = abas->tabBar()->tabRect(i).right();
        }
    }
}

// "Perfil" says the profile the period's EFD file declares: layout 002 declares B whatever the
// company's profile (A for company 24), the later layouts the company's.
TEST_F(Detalhe, ProfileIsTheOneThePeriodsFileDeclares)
{
    demoDeOutrosEstados();
    abreLista(24);
    // Both periods belong to company 24, so only the period can account for the difference: 2401
    // must show B and 2418 must show A. If the window never opened, mostrado would stay empty and
    // match neither.
    for (const auto& [periodo, perfil] : {std::pair{2401.0, "B"}, std::pair{2418.0, "A"}}) {
        SCOPED_TRACE(periodo);
        QString mostrado;
        altera(periodo, [&](TF_ApuracaoIcmsIPIDetalhe& d) { mostrado = d.lblPerfilEfd->text(); });
        EXPECT_EQ(mostrado, QLatin1String(perfil));
    }
}

// Leaving the start date: PERMITE_ALT_PERIODO_APURACAO 1 lets the end date be typed and keeps it,
// 0 puts the end of the start month there, anything else leaves the end date as it is.
TEST_F(Detalhe, EndDateFollowsTheSetting)
{
    // The typed start date is 15/02/2027 on a period that ran from 01/01 to 31/01/2027. Setting 0
    // moves the end to 28/02/2027, while 1, null and 2 leave 31/01/2027. Of the four, only 1 then
    // accepts the typed 10/03/2027.
    struct Caso {
        const char* valor;
        bool editavel;
        QString fimAposInicio; // end date after the start date was typed
        QString fimDigitado;   // typed into the end date, when editable
        QString fimFinal;
    } casos[] = {
        {"1", true, QStringLiteral("31/01/2027"), QStringLiteral("10/03/2027"), QStringLiteral("10/03/2027")},
        {"0", false, QStringLiteral("28/02/2027"), QString(), QStringLiteral("28/02/2027")},
        {"null", false, QStringLiteral("31/01/2027"), QString(), QStringLiteral("31/01/2027")},
        {"2", false, QStringLiteral("31/01/2027"), QString(), QStringLiteral("31/01/2027")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        limpa();
        periodo(9001, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
        // valor is placed in the statement as bare SQL, which is how the "null" case stores a real
        // NULL and not a text. The setting is stored before the list and the detail window of this
        // case are opened.
        fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set permite_alt_periodo_apuracao = %1")
                                  .arg(QLatin1String(c.valor)));
        abreLista(3);
        bool editavel = !c.editavel;
        QString inicio, fimAposInicio, fimFinal, campoFinal;
        altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            editavel = !d.dtpDataFinal->isReadOnly();
            // The end date is expected to have this background in all four cases, including the
            // one where it can be edited. The colour therefore says nothing about editability
            // here; isReadOnly does.
            EXPECT_EQ(d.dtpDataFinal->palette().color(QPalette::Base), TF_ApuracaoIcmsIPIDetalhe::clScrollBar);
            digitaData(d.dtpDataInicial, QStringLiteral("15/02/2027"), d.DBEdit2);
            inicio = d.dtpDataInicial->text();
            fimAposInicio = d.dtpDataFinal->text();
            // Where the end date is locked there is no fimDigitado, and 20/03/2027 is typed
            // instead. That date appears in none of the expected values, so a lock that let typing
            // through would show up in fimFinal.
            digitaData(d.dtpDataFinal, c.fimDigitado.isEmpty() ? QStringLiteral("20/03/2027") : c.fimDigitado,
                       d.DBEdit2);
            fimFinal = d.dtpDataFinal->text();
            // The dataset's field is read as well as the edit's text. An end date that changed on
            // screen without reaching the record, or the other way round, would make one of the
            // two comparisons fail.
            campoFinal = lista->MainTable->fieldByName(QStringLiteral("DATA_FINAL")).asString();
            // With null and 2 the end date stays at 31/01/2027 while the start has moved to
            // 01/02/2027, so the period would end before it starts. Those two cases are not saved,
            // and the stored row is compared only for 1 and 0.
            if (c.editavel || QLatin1String(c.valor) == QLatin1String("0"))
                d.B_Grava->click();
        });
        EXPECT_EQ(editavel, c.editavel);
        // A changed start date is loaded again, which puts it on day 1 of its month.
        EXPECT_EQ(inicio, QStringLiteral("01/02/2027"));
        EXPECT_EQ(fimAposInicio, c.fimAposInicio);
        EXPECT_EQ(fimFinal, c.fimFinal);
        EXPECT_EQ(campoFinal, c.fimFinal);
        if (c.editavel || QLatin1String(c.valor) == QLatin1String("0")) {
            // Besides both dates, the save must leave ano and mes at 2027 and 2, the year and
            // month of the new start date. For setting 0 the expected row is
            // "01/02/2027|28/02/2027|2027|2".
            EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', to_char(data_inicial, 'DD/MM/YYYY'), "
                                            "to_char(data_final, 'DD/MM/YYYY'), ano, mes) from tresk_fis.apuracao_icms "
                                            "where id_apuracao_icms = 9001")),
                      QStringLiteral("01/02/2027|") + c.fimFinal + QStringLiteral("|2027|2"));
        }
        // The list is destroyed at the end of each case, so the next one opens a new list once its
        // own setting and period are stored.
        delete lista.data();
    }
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The name says closed; the answer is true while the period is open, as every caller uses it.
TEST_F(Detalhe, ApuracaoFechadaIsTrueWhileThePeriodIsOpen)
{
    periodo(9001, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    periodo(9002, 3, QDate(2027, 2, 1), QDate(2027, 2, 28));
    periodo(9003, 3, QDate(2027, 3, 1), QDate(2027, 3, 31));
    periodo(9004, 3, QDate(2027, 4, 1), QDate(2027, 4, 30));
    // Gives three of the four periods a closing mark: 9002 has user and date, 9003 only the date,
    // 9004 only the user. 9001 keeps neither and is the only one expected to count as open.
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.apuracao_icms set usuario_fechamento = 'FISCAL', data_fechamento = localtimestamp(0) "
        "where id_apuracao_icms = 9002; "
        "update tresk_fis.apuracao_icms set data_fechamento = localtimestamp(0) where id_apuracao_icms = 9003; "
        "update tresk_fis.apuracao_icms set usuario_fechamento = 'FISCAL' where id_apuracao_icms = 9004"));
    abreLista(3);
    // The two answers part company at 9004. A closing user alone is enough for ApuracaoFechada to
    // answer false, yet the button still says "Fechar"; with a closing date alone, as in 9003, it
    // says "Reabrir". An id that does not exist, 99999, also gives false.
    struct Caso {
        int id;
        bool aberta;
        const char* botao; // ReabrirOuFechar of the list's row
    } casos[] = {{9001, true, "Fechar"},  {9002, false, "Reabrir"}, {9003, false, "Reabrir"},
                 {9004, false, "Fechar"}, {2, false, "Reabrir"},    {99999, false, nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(detalhe().ApuracaoFechada(c.id), c.aberta);
        // ReabrirOuFechar(0) is asked about the row selected in the list, so the period has to be
        // selected first. 99999 has no row to select, and its null botao skips this part.
        if (c.botao) {
            selecionaPeriodo(c.id);
            EXPECT_EQ(detalhe().ReabrirOuFechar(0), QString::fromLatin1(c.botao));
        }
    }
}

// Collects the state of the window as a list of words and compares it in one go, so a failure
// shows every control that differs. Period 1 is expected locked with "Reabrir" on the button, and
// the new period 9001 free with "Fechar".
TEST_F(Detalhe, AClosedPeriodIsLockedAndAnOpenOneIsNot)
{
    periodo(9001, 1, QDate(2027, 1, 1), QDate(2027, 1, 31));
    struct Caso {
        int id;
        bool fechada;
    } casos[] = {{1, true}, {9001, false}};
    abreLista(1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        QStringList estado;
        altera(c.id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            auto sim = [](bool b) { return b ? QStringLiteral("sim") : QStringLiteral("não"); };
            // Edits are judged by isReadOnly and the other controls by isEnabled, which are
            // separate properties in Qt: a read-only edit is still enabled. The five panels share
            // one entry, which is "sim" only when all five are enabled.
            estado << "inicio editavel " + sim(!d.dtpDataInicial->isReadOnly())
                   << "inicio cinza "
                          + sim(d.dtpDataInicial->palette().color(QPalette::Base)
                                == TF_ApuracaoIcmsIPIDetalhe::clScrollBar)
                   << "atividade " + sim(d.rgpAtividade->isEnabled()) << "contador " + sim(!d.DBEdit2->isReadOnly())
                   << "escritorio " + sim(d.b_entidade->isEnabled()) << "1400 " + sim(d.chkRegistro1400->isEnabled())
                   << "1100 " + sim(d.rdgRegistro1100->isEnabled())
                   << "c197 " + sim(d.CK_GeraRegistro_c197->isEnabled()) << "bloco k " + sim(d.gbBlocoK->isEnabled())
                   << "apurar " + sim(d.btnApurar->isEnabled())
                   << "parciais " + sim(d.B_IncluiApuracaoParcial->isEnabled())
                   << "paineis "
                          + sim(d.Panel12->isEnabled() && d.Panel23->isEnabled() && d.Panel179->isEnabled()
                                && d.pnlFCP->isEnabled() && d.Panel263->isEnabled())
                   << "botao " + d.btnReabrir->text();
        });
        const QString s = c.fechada ? QStringLiteral("não") : QStringLiteral("sim");
        // The grey background runs against the other entries: it is "sim" for the closed period,
        // where the rest are "não", and "não" for the open one. That is why it does not use s.
        EXPECT_EQ(estado, (QStringList{"inicio editavel " + s, "inicio cinza " + QString(c.fechada ? "sim" : "não"),
                                       "atividade " + s, "contador " + s, "escritorio " + s, "1400 " + s, "1100 " + s,
                                       "c197 " + s, "bloco k " + s, "apurar " + s, "parciais " + s, "paineis " + s,
                                       c.fechada ? QStringLiteral("botao Reabrir") : QStringLiteral("botao Fechar")}));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Records the same four controls after each step and compares the whole sequence at the end. A
// company that owes bloco K gets the box ticked and locked; for one that does not, the box starts
// empty and free, and the choices below it stay disabled until it is ticked.
TEST_F(Detalhe, BlocoKOptions)
{
    periodo(9001, 1, QDate(2027, 1, 1), QDate(2027, 1, 31)); // company 1 owes bloco K since 2022
    periodo(9002, 3, QDate(2027, 1, 1), QDate(2027, 1, 31)); // company 3 does not
    abreLista(1);
    QStringList passos;
    // The flags are formatted as numbers, so each state reads as 1 or 0, for instance "saldos:
    // marcado 1, livre 0, grupo 1, producao 0". There the balances-only choice has disabled the
    // production group, and the next click enables it again.
    auto estado = [&](TF_ApuracaoIcmsIPIDetalhe& d, const char* quando) {
        passos << QStringLiteral("%1: marcado %2, livre %3, grupo %4, producao %5")
                      .arg(QLatin1String(quando))
                      .arg(d.chkGeraBlocoK->isChecked())
                      .arg(d.chkGeraBlocoK->isEnabled())
                      .arg(d.rdgBlocoKCompleto->isEnabled())
                      .arg(d.rdgTipoDocBlocoK->isEnabled());
    };
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        estado(d, "devido");
        d.rdgBlocoKCompleto->button(2)->click(); // "Apenas registro de Saldos"
        estado(d, "saldos");
        d.rdgBlocoKCompleto->button(1)->click(); // "Simplificado"
        estado(d, "simplificado");
        d.B_Grava->click();
    });
    // The last option clicked was button 1, "Simplificado", and it is stored as 2: the column does
    // not hold the button's index. gera_bloco_k is 1 although nobody clicked the box, which was
    // ticked and locked from the start.
    EXPECT_EQ(
        stored(QStringLiteral("select concat_ws('|', gera_bloco_k, bloco_k_completo) from tresk_fis.apuracao_icms "
                              "where id_apuracao_icms = 9001")),
        QStringLiteral("1|2"));
    // Period 9002 belongs to company 3 while the list was opened for company 1, so the company has
    // to be changed before altera can find that row.
    escolheEmpresa(3);
    altera(9002, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        estado(d, "opcional");
        d.chkGeraBlocoK->click();
        estado(d, "ligado");
        d.B_Grava->click();
    });
    EXPECT_EQ(stored(QStringLiteral("select gera_bloco_k from tresk_fis.apuracao_icms where id_apuracao_icms = 9002")),
              QStringLiteral("1"));
    EXPECT_EQ(passos, (QStringList{"devido: marcado 1, livre 0, grupo 1, producao 1",
                                   "saldos: marcado 1, livre 0, grupo 1, producao 0",
                                   "simplificado: marcado 1, livre 0, grupo 1, producao 1",
                                   "opcional: marcado 0, livre 1, grupo 0, producao 0",
                                   "ligado: marcado 1, livre 1, grupo 1, producao 1"}));
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Detalhe, BlocoKDetailsDialog)
{
    abreLista(1);
    QStringList linhas;
    QString titulo, sair;
    bool cancelaVisivel = true;
    novo([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        // The dialog is modal, so the click on BTN_Informacao returns only once it is closed. The
        // handler must be in place before that click, and it has to end by pressing SpeedButton2,
        // or the test would wait on the open dialog.
        quandoModal([&](QWidget* w) {
            auto* dialogo = qobject_cast<fiscal::TF_ApuracaoIcmsIPIDetalheBlocoK*>(w);
            ASSERT_NE(dialogo, nullptr);
            titulo = dialogo->windowTitle();
            sair = dialogo->SpeedButton2->text();
            cancelaVisivel = dialogo->SpeedButton1->isVisible();
            QTableWidget* t = dialogo->grdRegistros;
            for (int r = 0; r < t->rowCount(); ++r) {
                QStringList l;
                for (int c = 0; c < t->columnCount(); ++c)
                    l << t->item(r, c)->text();
                linhas << l.join(u'|');
            }
            dialogo->SpeedButton2->click();
        });
        d.BTN_Informacao->click();
    });
    EXPECT_EQ(titulo, QStringLiteral("Detalhes Bloco K"));
    EXPECT_EQ(sair, QStringLiteral("&Sair"));
    EXPECT_FALSE(cancelaVisivel);
    // An ASSERT and not an EXPECT, because the lines below index up to linhas[19]. With fewer rows
    // the test has to stop here instead of reading past the end of the list.
    ASSERT_EQ(linhas.size(), 20);
    EXPECT_EQ(linhas[0], QStringLiteral("K100 Período de Apuração do ICMS/IPI|Sim|Sim|Sim"));
    EXPECT_EQ(linhas[6], QStringLiteral("K235 Insumos Consumidos|Sim|Não|Não"));
    EXPECT_EQ(linhas[11],
              QStringLiteral("K270 Correção de Apontamento dos Registros K210, K220, K230, K250, K260, K291, "
                             "K292, K301 e K302|Não|Sim|Não"));
    // The two spaces before "Consumidos" belong to the expected text. Closing them up here would
    // make the comparison fail.
    EXPECT_EQ(linhas[19], QStringLiteral("K302 Produção Conjunta - Industrialização Efetuada por Terceiros - Insumos  "
                                         "Consumidos|Sim|Não|Não"));
}

TEST_F(Detalhe, ConsolidatedGroupIsShownForAGroupOfCompanies)
{
    abreLista(1);
    bool grupo = false;
    QString cnpj, empresas;
    novo([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        // isVisibleTo tells whether the group would be seen once the window is shown, so it
        // reflects hiding done to the group or a parent inside d and does not depend on the window
        // being on screen.
        grupo = d.GpB_ApuracaoConsolidada->isVisibleTo(&d);
        cnpj = d.lblCgcIe->text();
        empresas = d.lblListaEmpresa->text();
    });
    EXPECT_TRUE(grupo);
    EXPECT_EQ(cnpj, QStringLiteral("27.486.319/0001-25 / 28.347.915-9"));
    EXPECT_EQ(empresas, QStringLiteral("1,2"));
    escolheEmpresa(3);
    // grupo is still true from company 1 at this point. If the second window never opened, the
    // value would stay true and the check below would fail.
    novo([&](TF_ApuracaoIcmsIPIDetalhe& d) { grupo = d.GpB_ApuracaoConsolidada->isVisibleTo(&d); });
    EXPECT_FALSE(grupo);
}

// F3 in the office edit opens the entity search; the entity chosen becomes the office.
TEST_F(Detalhe, OfficeSearchFillsTheOffice)
{
    periodo(9001, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    abreLista(3);
    QStringList colunas;
    QString codigo, nome;
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        // The handler is set before F3 is pressed, since the search opens as a modal window and
        // holds up the key press until it closes. The column names are taken from its query before
        // the search is run.
        quandoModal([&](QWidget* w) {
            auto* busca = qobject_cast<fiscal::TF_PesquisaGlobal5*>(w);
            ASSERT_NE(busca, nullptr);
            db::Query& q = busca->Query();
            for (int i = 0; i < q.fieldCount(); ++i)
                colunas << q.field(i).fieldName();
            busca->Word_Search->setText(QStringLiteral("Almeida Assessoria"));
            busca->B_Localiza->click(); // one row: chosen at once
        });
        // The edit gets the focus first, so that F3 arrives as it would from a clerk working in
        // that field.
        d.edtEscritorioContabilidade->setFocus();
        QTest::keyClick(d.edtEscritorioContabilidade, Qt::Key_F3);
        codigo = d.edtEscritorioContabilidade->text();
        nome = d.lblNomeEscritorio->text();
        d.B_Grava->click();
    });
    EXPECT_EQ(colunas, (QStringList{"ID Entidade", "Código Entidade", "Razão Social", "Nome Fantasia"}));
    EXPECT_EQ(codigo, QStringLiteral("150"));
    EXPECT_EQ(nome, QStringLiteral("Almeida Assessoria Contábil Ltda"));
    // The code shown in the edit was checked above; this reads the id the save wrote to the
    // period. Both are 150 for this entity.
    EXPECT_EQ(stored(QStringLiteral(
                  "select id_entidade_escritorio from tresk_fis.apuracao_icms where id_apuracao_icms = 9001")),
              QStringLiteral("150"));
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Builds two main periods, January with two partials and February with one, and opens January.
// Only 9002 and 9003 may be listed; the 999 given to February's partial would turn the footer's
// 150,25 into 1.149,25 if that row were counted.
TEST_F(Detalhe, PartialPeriodsPageListsThePeriodsPartials)
{
    periodo(9001, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    periodo(9002, 3, QDate(2027, 1, 5), QDate(2027, 1, 10));
    periodo(9003, 3, QDate(2027, 1, 11), QDate(2027, 1, 20));
    periodo(9004, 3, QDate(2027, 2, 1), QDate(2027, 2, 28));
    periodo(9005, 3, QDate(2027, 2, 5), QDate(2027, 2, 10)); // a partial period of February
    vincula(9002, 9001);
    vincula(9003, 9001);
    vincula(9005, 9004);
    // For 9002 the item with history 2 is expected as other debits, 30, and the one with history 5
    // as other credits, 20. The credit subtotal is 65: entries 40, other credits 20 and reversed
    // debits 5. The items of 7 and 11 appear in neither column.
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.apuracao_icms set valor_saida = 100, valor_entrada = 40, estorno_debito = 5 "
        "where id_apuracao_icms = 9002; "
        "update tresk_fis.apuracao_icms set valor_saida = 50.25, uf = 'SP' where id_apuracao_icms = 9003; "
        "update tresk_fis.apuracao_icms set valor_saida = 999 where id_apuracao_icms = 9005; "
        "insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor) values "
        "(9002, 2, 30), (9002, 5, 20), (9002, 3, 7), (9002, 7, 11)"));
    abreLista(3);
    QStringList linhas;
    QString rodape;
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabApuracaoParcial);
        db::Query& q = *d.Q_ApuracaoParcial;
        for (q.first(); !q.eof(); q.next()) {
            QStringList l;
            for (const char* campo : {"ID_APURACAO_ICMS", "ID_APURACAO_ICMS_PRINCIPAL", "Estado", "desc_tipo",
                                      "valor_outros_debitos", "valor_outros_creditos", "subtotal_credito"})
                l << q[QString::fromLatin1(campo)].asString();
            linhas << l.join(u'|');
        }
        grid::DbGrid* g = d.cxGridApuracaoParcial;
        rodape = g->footerText(g->findColumn(QStringLiteral("VALOR_SAIDA")));
        EXPECT_TRUE(d.B_IncluiApuracaoParcial->isEnabled() && d.B_ModificaApuracaoParcial->isEnabled()
                    && d.B_ExcluiApuracaoParcial->isEnabled());
    });
    // The rows are sorted before comparing, so the test does not depend on the order the query
    // returns them in. 9003 has no items, and its three amounts are expected blank, not 0.
    linhas.sort();
    EXPECT_EQ(linhas,
              (QStringList{"9002|9001| <Todos>|Operações Próprias|30|20|65", "9003|9001|SP|Operações Próprias|||"}));
    EXPECT_EQ(rodape, QStringLiteral("150,25"));
}

// "Novo" of the detail window saves the period shown and starts one in the server's month.
TEST_F(Detalhe, NewFromTheDetailWindowSavesAndStartsAServerMonthPeriod)
{
    periodo(9001, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    // Gives the old period an office so that the new one can be seen not to inherit it: after
    // "Novo" both the edit and the field are expected blank.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set id_entidade_escritorio = 150 "
                                         "where id_apuracao_icms = 9001"));
    abreLista(3);
    QStringList novo;
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        // This change is still unsaved when B_Novo is clicked. Finding it stored at the end of the
        // test shows that "Novo" itself wrote the old period, as B_Grava is never pressed.
        digita(d.DBEdit4, QStringLiteral("1MS007777/O-7"), d.DBEdit2);
        d.B_Novo->click();
        db::Query& t = *lista->MainTable;
        novo << t[QStringLiteral("DATA_INICIAL")].asString() << t[QStringLiteral("DATA_FINAL")].asString()
             << d.dtpDataInicial->text() << QString::number(d.rgpAtividade->itemIndex())
             << d.edtEscritorioContabilidade->text() << t[QStringLiteral("ID_ENTIDADE_ESCRITORIO")].asString();
        EXPECT_EQ(t.state(), db::DataSetState::Insert);
    });
    // The last day is found by going to the first of the next month and one day back, which needs
    // no table of month lengths: 01/02/2027 becomes 01/03/2027 and then 28/02/2027. In December
    // the step carries into the next year.
    const QDate mes(hoje.year(), hoje.month(), 1);
    EXPECT_EQ(novo, (QStringList{mes.toString(QStringLiteral("dd/MM/yyyy")),
                                 mes.addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy")),
                                 mes.toString(QStringLiteral("dd/MM/yyyy")), "-1", "", ""}));
    EXPECT_EQ(stored(QStringLiteral("select crc_contador from tresk_fis.apuracao_icms where id_apuracao_icms = 9001")),
              QStringLiteral("1MS007777/O-7"));
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Compares a period with inconsistent documents, 9001, with one without, 3. The warning must be
// hidden in both while the window is on its first page, and after the switch to the closing page
// it may show only for 9001.
TEST_F(Detalhe, InconsistentDocumentsWarningOnTheClosingPage)
{
    periodo(9001, 4, QDate(2025, 6, 1), QDate(2025, 6, 30)); // the demo's inconsistent month
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set usuario_apuracao = 'FISCAL', "
                                         "data_apuracao = localtimestamp(0) where id_apuracao_icms = 9001"));
    abreLista(4);
    struct Caso {
        int id;
        bool aviso;
    } casos[] = {{9001, true}, {3, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // antes starts true and the next two at the opposite of what is expected, so those three
        // checks cannot pass unless the lambda ran and read the window.
        bool antes = true, depois = !c.aviso, botao = !c.aviso, semContingencia = false;
        altera(c.id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            antes = d.pnlPeriodoInconsistencia->isVisibleTo(&d);
            d.PageControl1->setCurrentWidget(d.TabSheet4);
            depois = d.pnlPeriodoInconsistencia->isVisibleTo(&d);
            botao = d.btnVisualizarDocInconsistencias->isVisibleTo(&d);
            EXPECT_EQ(d.btnVisualizarDocInconsistencias->toolTip(),
                      QStringLiteral("Clique para Visualizar os Documentos Inconsistentes"));
            semContingencia = d.ExisteInconsistencia(QStringLiteral("S"));
        });
        EXPECT_FALSE(antes) << "hidden until the page is shown";
        EXPECT_EQ(depois, c.aviso);
        EXPECT_EQ(botao, c.aviso);
        EXPECT_EQ(semContingencia, c.aviso) << "June has faults other than contingency";
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The list's update statements write the record's columns, never the DIEF answers nor the files
// (the DIEF window and the dispatch write those with statements of their own).
TEST_F(Detalhe, SavingWritesTheRecordColumnsButNotTheDiefAnswersOrFiles)
{
    periodo(9001, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    abreLista(3);
    // Written elsewhere while the list holds the row.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set tipo_declaracao_dief = '02', "
                                         "arquivo_dief = 'DIEF', codigo_conta_contabil = 77 "
                                         "where id_apuracao_icms = 9001"));
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        // The click flips the option, and the test relies on that: the first save is expected to
        // store 1, and the same click before the second save brings it back to 0.
        d.CK_SaidaRegistro_e111->click();
        d.B_Grava->click();
    });
    // Only the option changed is written: the account given elsewhere, the DIEF answer and the
    // file stay.
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', saida_registro_e111, tipo_declaracao_dief, "
                                    "encode(arquivo_dief, 'escape'), coalesce(codigo_conta_contabil::text, '-')) "
                                    "from tresk_fis.apuracao_icms where id_apuracao_icms = 9001")),
              QStringLiteral("1|02|DIEF|77"));
    // Given again and read again, the account is kept by the next save.
    fiscaltest::adminExec(
        QStringLiteral("update tresk_fis.apuracao_icms set codigo_conta_contabil = 77 where id_apuracao_icms = 9001"));
    // Going to company 4 and back makes the list read its rows again, so the second save starts
    // from a record that already holds account 77. The first save started from one read before the
    // account was written.
    escolheEmpresa(4);
    escolheEmpresa(3);
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.CK_SaidaRegistro_e111->click();
        d.B_Grava->click();
    });
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', saida_registro_e111, codigo_conta_contabil) "
                                    "from tresk_fis.apuracao_icms where id_apuracao_icms = 9001")),
              QStringLiteral("0|77"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A partial period keeps only some of the options of a main period.
TEST_F(Detalhe, PartialPeriodUpdateWritesOnlyItsColumns)
{
    periodo(9001, 3, QDate(2027, 1, 1), QDate(2027, 1, 31));
    periodo(9002, 3, QDate(2027, 1, 5), QDate(2027, 1, 10));
    vincula(9002, 9001);
    abreLista(3);
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabApuracaoParcial);
        db::Query& q = *d.Q_ApuracaoParcial;
        // Editing would change whichever row the query stands on, so a failed locate has to leave
        // the lambda before anything is written.
        ASSERT_TRUE(q.locate(QStringLiteral("ID_APURACAO_ICMS"), 9002));
        q.edit();
        q[QStringLiteral("GERA_BLOCO_K")].setAsInteger(1);
        q[QStringLiteral("UTILIZA_DATA_AVERBACAO_1100")].setAsInteger(1);
        q[QStringLiteral("IMPOSTO_RECOLHER")].setAsFloat(12.34);
        q[QStringLiteral("SAIDA_REGISTRO_E111")].setAsInteger(1); // not one of a partial period's columns
        q[QStringLiteral("CODIGO_CONTA_CONTABIL")].setAsInteger(88);
        q.post();
        // post leaves the edit among the query's pending changes and applyUpdates sends them
        // inside the transaction. commitUpdates comes after the commit, so the pending changes are
        // let go only once the database has accepted them.
        fiscal::database().startTransaction();
        q.applyUpdates();
        fiscal::database().commit();
        q.commitUpdates();
    });
    // saida_registro_e111 was set to 1 in the dataset, but the row keeps 0, so that column is left
    // out of a partial period's update. The other four values arrive, the account 88 among them.
    EXPECT_EQ(
        stored(QStringLiteral("select concat_ws('|', gera_bloco_k, utiliza_data_averbacao_1100, imposto_recolher, "
                              "saida_registro_e111, codigo_conta_contabil) from tresk_fis.apuracao_icms "
                              "where id_apuracao_icms = 9002")),
        QStringLiteral("1|1|12.34|0|88"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The texts a user reads on the window's current page that lie over another such text.
QStringList sobrepostos(QWidget& janela)
{
    QList<QWidget*> textos;
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        // A label counts only if it has something other than blanks to read, so empty spacer
        // labels are ignored. Edits, combo boxes and buttons count even when they are empty.
        if (auto* l = qobject_cast<QLabel*>(w); l ? !l->text().trimmed().isEmpty()
                                                  : qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)
                                                        || qobject_cast<QAbstractButton*>(w))
            textos << w;
    }
    auto nome = [](QWidget* w) {
        auto* l = qobject_cast<QLabel*>(w);
        return w->objectName() + QStringLiteral(" \"") + (l ? l->text().left(40) : QString()) + u'"';
    };
    QStringList achados;
    for (qsizetype i = 0; i < textos.size(); ++i)
        for (qsizetype j = i + 1; j < textos.size(); ++j) {
            QWidget* a = textos[i];
            QWidget* b = textos[j];
            // A widget lies inside its own parent by design, such as the line edit within an
            // editable combo box, so pairs of that kind are not overlaps.
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            // A payment editor stands, raised, on its row's figure in the current state's column.
            auto figura = [](QWidget* w) { return w->objectName().startsWith(QStringLiteral("linha")); };
            // The exemption holds only between a "linha" widget and something that is not a label.
            // A label over such a figure, or two figures that are both labels, is still reported.
            if ((figura(a) && !qobject_cast<QLabel*>(b)) || (figura(b) && !qobject_cast<QLabel*>(a)))
                continue;
            // Positions are relative to each widget's own parent, so rectangles from different
            // panels can be compared only after both are mapped to the window.
            const QRect ra(a->mapTo(&janela, QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(&janela, QPoint(0, 0)), b->size());
            const QRect comum = ra.intersected(rb);
            // Up to two shared pixels in either direction are tolerated, so touching borders pass:
            // an overlap of 2 by 30 is ignored, one of 3 by 3 is reported.
            if (comum.width() > 2 && comum.height() > 2)
                achados << nome(a) + QStringLiteral(" over ") + nome(b);
        }
    return achados;
}

// Every page and tab of a closed period and of a reopened one, as laid out on screen.
TEST_F(Detalhe, NoTextLiesOverAnotherOnAnyPage)
{
    // Period 2101 is reopened for this test and closed again at the end with the timestamp kept
    // here, so it must be closed when the test starts. An ASSERT in the test body before that last
    // update would return early and leave it open.
    const QString fechamento = admin->selectValue(QStringLiteral(
        "select data_fechamento::text from tresk_fis.apuracao_icms where id_apuracao_icms = 2101")).toString();
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set data_fechamento = null "
                                         "where id_apuracao_icms = 2101; "
                                         // The fixture takes the user's access to them away again.
                                         "insert into tresk.usuario_empresa values ('FISCAL', 21), ('FISCAL', 24)"));
    QStringList achados;
    auto percorre = [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.setWindowState(Qt::WindowNoState);
        d.resize(1100, 720);
        auto olha = [&](const QString& onde) {
            // On a loaded machine a page shown may take longer than a moment to be laid out: a
            // real overlap stays, a layout still on its way does not.
            QStringList agora;
            // Looks up to twenty times, 100 ms apart, so a page has about two seconds to settle
            // and a clean one moves on at the first clean look. Only what the last look found is
            // reported.
            for (int tentativa = 0; tentativa < 20; ++tentativa) {
                QTest::qWait(100);
                agora = sobrepostos(d);
                if (agora.isEmpty())
                    break;
            }
            for (const QString& s : agora)
                achados << d.lblCodigoApuracao->text() + u' ' + onde + QStringLiteral(": ") + s;
        };
        for (int i = 0; i < d.PageControl1->count(); ++i) {
            d.PageControl1->setCurrentIndex(i);
            olha(d.PageControl1->tabText(i));
            // Tab widgets nested inside the page are walked too, which is why the search is
            // repeated for each outer page. One that is not visible at that moment is skipped, and
            // so are hidden tabs.
            for (QTabWidget* abas : d.PageControl1->currentWidget()->findChildren<QTabWidget*>()) {
                if (!abas->isVisible())
                    continue;
                for (int j = 0; j < abas->count(); ++j)
                    if (abas->isTabVisible(j)) {
                        abas->setCurrentIndex(j);
                        olha(d.PageControl1->tabText(i) + u'/' + abas->tabText(j));
                    }
            }
        }
    };
    // The first period of the list, opened as soon as the list is on screen.
    lista = fiscal::F_ApuracaoIcmsIPI = new fiscal::TF_ApuracaoIcmsIPI();
    // The list is built and shown here without abreLista, so no company is chosen and no period
    // selected: B_Altera acts on whatever row the list starts on. percorre has to be handed over
    // before that click.
    lista->show();
    noDetalhe(percorre);
    lista->B_Altera->click();
    EXPECT_TRUE(shownDetail);
    delete lista.data();
    // A closed period and a reopened one of companies the demo added.
    for (const auto& [empresa, id] : {std::pair{24, 2418}, std::pair{21, 2101}}) {
        abreLista(empresa);
        altera(id, percorre);
        delete lista.data();
    }
    EXPECT_TRUE(achados.isEmpty()) << achados.join(u'\n').toStdString();
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set data_fechamento = '%1' "
                                         "where id_apuracao_icms = 2101")
                              .arg(fechamento));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Pictures of the windows for a person to look at: FISCAL_APURACAO_SCREENSHOTS names the folder.
TEST_F(Detalhe, Screenshots)
{
    const QString pasta = qEnvironmentVariable("FISCAL_APURACAO_SCREENSHOTS");
    // An unset variable and one set to nothing both read as empty, so either way the test is
    // skipped before it touches the database or the disk.
    if (pasta.isEmpty())
        GTEST_SKIP() << "FISCAL_APURACAO_SCREENSHOTS not set";
    QDir().mkpath(pasta);
    periodo(9001, 1, QDate(2025, 1, 1), QDate(2025, 1, 31), 0);
    periodo(9002, 1, QDate(2025, 1, 1), QDate(2025, 1, 15), 0);
    periodo(9003, 1, QDate(2025, 1, 16), QDate(2025, 1, 31), 0);
    vincula(9002, 9001);
    vincula(9003, 9001);
    // Both halves of January get the same figures, and they agree with each other: debits of
    // 1520.4 less credits of 830 leave 690.4, which, with no deduction, is also the tax to pay.
    fiscaltest::adminExec(
        QStringLiteral("update tresk_fis.apuracao_icms set id_entidade_escritorio = 150 "
                       "where id_apuracao_icms = 9001; "
                       "update tresk_fis.apuracao_icms set valor_saida = 1520.4, total_debito = 1520.4, "
                       "valor_entrada = 830, total_credito = 830, saldo_devedor = 690.4, "
                       "deducao = 0, imposto_recolher = 690.4 where id_apuracao_icms in (9002, 9003)"));
    fiscal::TF_ApuracaoIcmsIPI& w = abreLista(1);
    // The window leaves its maximised state before it is resized, so the pictures have the same
    // size whatever screen they are taken on. The wait lets the new layout be painted before grab.
    w.setWindowState(Qt::WindowNoState);
    w.resize(1100, 560);
    QTest::qWait(50);
    EXPECT_TRUE(w.grab().save(pasta + QStringLiteral("/lista.png")));
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.setWindowState(Qt::WindowNoState);
        d.resize(1240, 820);
        const std::pair<QWidget*, const char*> paginas[] = {{d.TbsParametros, "parametros"},
                                                            {d.TabSheet2, "debitos"},
                                                            {d.TabApuracaoParcial, "parcial"},
                                                            {d.TabSheet4, "fechamento"}};
        for (const auto& [pagina, nome] : paginas) {
            d.PageControl1->setCurrentWidget(pagina);
            QTest::qWait(50);
            EXPECT_TRUE(d.grab().save(pasta + QStringLiteral("/detalhe-%1.png").arg(QLatin1String(nome))));
        }
    });
    selecionaPeriodo(1);
    // Takes the same window for period 1, which is closed, so the locked state can be compared
    // with the open period 9001 photographed above.
    altera(1, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.setWindowState(Qt::WindowNoState);
        d.resize(1240, 820);
        QTest::qWait(50);
        EXPECT_TRUE(d.grab().save(pasta + QStringLiteral("/detalhe-fechada.png")));
    });
}

} // namespace
