// The demo as a newcomer finds it: every closed demo period holds what "Apurar" computes again,
// its EFD file (through the dispatch of its layout) agrees with itself in block E, and every
// declaration tab writes a file for a demo period.
#include "../windows/WindowsFixture.h"

#include "apportionment/ApuracaoICMSCadHistorico.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

using fiscal::TF_ApuracaoIcmsIPIDetalhe;
using janelastest::Janelas;

// Presses the generate button of the generator window that the click opens modally (the EFD,
// PGVAT and GIA windows write on "B_Imprime", the others on "B_Visualiza") and closes it. With
// `inventario` the EFD window's "Gerar Bloco H" is ticked first, at the base date it proposes.
class Gerador {
public:
    explicit Gerador(bool inventario = false)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, inventario] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() == QLatin1String("F_ApuracaoIcmsIPIDetalhe") || w == m_ultima)
                return;
            m_ultima = w;
            janelas << w->objectName();
            const bool imprime = w->objectName().startsWith(QLatin1String("F_ExportacaoEFD"))
                                 || w->objectName() == QLatin1String("F_ExportacaoPGVAT")
                                 || w->objectName().startsWith(QLatin1String("F_ExportacaoNovaGIA"));
            if (auto* h = w->findChild<QCheckBox*>(QStringLiteral("CheckBox2")); inventario && imprime && h && !h->isChecked())
                h->click();
            auto* b = w->findChild<QToolButton*>(imprime ? QStringLiteral("B_Imprime") : QStringLiteral("B_Visualiza"));
            if (b)
                b->click();
            QPointer<QWidget> ainda = w;
            if (ainda && ainda->isVisible())
                ainda->close();
        });
        m_timer.start();
    }
    QStringList janelas;

private:
    QTimer m_timer;
    QPointer<QWidget> m_ultima;
};

QStringList linhasDe(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

qint64 centavos(const QString& valor) { return qRound64(QString(valor).replace(u',', u'.').toDouble() * 100); }

class Demo : public Janelas {
protected:
    void SetUp() override
    {
        Janelas::SetUp();
        if (host)
            fiscaltest::adminExec(QStringLiteral("insert into tresk.usuario_empresa (usuario, codigo_empresa) "
                                                 "select 'FISCAL', c from generate_series(21, 24) c on conflict do nothing"));
    }

    struct Periodo {
        int id, empresa;
        QString versao;
    };
    // The closed main periods of the demo companies that the user works with.
    QList<Periodo> periodos()
    {
        const db::Result r = admin->exec(QStringLiteral(
            "select a.id_apuracao_icms, a.codigo_empresa, pkg_apuracao_icms.buscaversaoefdfiscal(a.data_inicial)"
            "  from tresk_fis.apuracao_icms a"
            " where a.data_fechamento is not null and a.codigo_empresa in (1, 3, 4, 21, 22, 23, 24)"
            " order by a.codigo_empresa, a.data_inicial"));
        QList<Periodo> l;
        for (int i = 0; i < r.rows(); ++i)
            l.append({r.text(i, 0).toInt(), r.text(i, 1).toInt(), r.text(i, 2)});
        return l;
    }
    QTemporaryDir pasta;
};

TEST_F(Demo, EveryPeriodIsClosedWithWhatApurarComputesAgain)
{
    const QList<Periodo> demo = periodos();
    ASSERT_EQ(demo.size(), 26); // December 2024 of 1, 3 and 4; November 2025 of 21, 22 and 23; 20 months of 24
    static const char* colunas[][2] = {
        {"saldo_credor_periodo_anterior", "saldo_credor_icms"}, {"saldo_credor_transportar", "saldocr_trans_seguinte_icms"},
        {"total_debito", "total_debito_imposto_icms"},          {"total_credito", "total_credito_imposto_icms"},
        {"saldo_devedor", "saldo_devedor_icms"},                {"imposto_recolher", "imposto_recolher_icms"},
        {"deducao", "deducao_icms"},                            {"estorno_credito", "estornos_credito_icms"},
        {"estorno_debito", "estornos_debito_icms"},             {"valor_saida", "valor_imposto_icms_debito"},
        {"valor_entrada", "valor_imposto_icms_credito"}};
    int empresa = 0;
    for (const Periodo& p : demo) {
        SCOPED_TRACE("period " + std::to_string(p.id));
        QMap<QString, qint64> guardado;
        for (const auto& c : colunas)
            guardado[QLatin1String(c[1])] = centavos(stored(
                QStringLiteral("select %1 from tresk_fis.apuracao_icms where id_apuracao_icms = %2").arg(QLatin1String(c[0])).arg(p.id)));
        // Reopened behind the window's back, so that any month can be computed again, and closed
        // again afterwards.
        const QString fechamento = stored(QStringLiteral(
            "select data_fechamento from tresk_fis.apuracao_icms where id_apuracao_icms = %1").arg(p.id));
        fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set data_fechamento = null, "
                                             "usuario_fechamento = null where id_apuracao_icms = %1").arg(p.id));
        if (p.empresa != empresa) {
            delete lista.data();
            abreLista(p.empresa);
            empresa = p.empresa;
        }
        QMap<QString, qint64> calculado;
        altera(p.id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.btnApurar->click();
            for (const auto& c : colunas)
                calculado[QLatin1String(c[1])] = qRound64((*d.QryResumo)[QLatin1String(c[1])].asFloat() * 100);
        });
        fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set data_fechamento = '%2', "
                                             "usuario_fechamento = 'FISCAL' where id_apuracao_icms = %1")
                                  .arg(p.id)
                                  .arg(fechamento));
        EXPECT_EQ(calculado, guardado);
        EXPECT_GT(guardado.value(QStringLiteral("valor_imposto_icms_debito")), 0);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The demo stamps no computation or closing after the moment it was loaded (its last months end
// after that), so that a clerk who reopens January 2027 of company 24, computes it again and closes
// it finds no earlier month closed after that computation.
TEST_F(Demo, ItsLastMonthsReopenComputeAndCloseAgain)
{
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_icms "
                                   "where data_apuracao > localtimestamp or data_fechamento > localtimestamp")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_fis.apuracao_ipi "
                                   "where data_apuracao > localtimestamp or data_fechamento > localtimestamp")), 0);
    abreLista(24);
    QStringList legendas;
    altera(2420, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        d.btnReabrir->click();
        legendas << d.btnReabrir->text();
        d.btnApurar->click();
        d.btnReabrir->click();
        legendas << d.btnReabrir->text();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(legendas, (QStringList{QStringLiteral("Fechar"), QStringLiteral("Reabrir")}));
    EXPECT_EQ(stored(QStringLiteral("select usuario_fechamento is not null and data_fechamento >= data_apuracao "
                                    "from tresk_fis.apuracao_icms where id_apuracao_icms = 2420")),
              QStringLiteral("true"));
}

// The beans supplier's credit note (purpose 5) shows in "Notas Entradas" the situation its month's
// file declares: 09 in January 2027 (layout 021), 00 in December 2026 (layout 020); the month's
// other entries keep theirs.
TEST_F(Demo, ACreditNoteShowsTheSituationOfItsMonthsFile)
{
    abreLista(24);
    for (const auto& [id, nota] : {std::pair{2420, QStringLiteral("09")}, std::pair{2419, QStringLiteral("00")}}) {
        SCOPED_TRACE(id);
        QString situacao, outras;
        altera(id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            db::Query& q = *d.Q_NotaEntradaICMS;
            ASSERT_TRUE(q.locate(QStringLiteral("ID_NOTA_FISCAL"), id * 1000 + 7));
            situacao = q[QStringLiteral("COD_SIT")].asString();
            QStringList l;
            for (q.first(); !q.eof(); q.next())
                if (q[QStringLiteral("ID_NOTA_FISCAL")].asInteger() != id * 1000 + 7)
                    l << q[QStringLiteral("COD_SIT")].asString();
            l.removeDuplicates();
            outras = l.join(u',');
        });
        EXPECT_EQ(situacao, nota);
        EXPECT_EQ(outras, QStringLiteral("00"));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Each period's EFD file comes from the generator of its own layout, and its block E agrees with
// the documents' summaries: debits the ICMS of the exits' C190, C590 and D190 lines, credits the
// entries', and the obligations of E116 the tax to pay plus the special debits. The months of
// company 24, generated with block H, carry their inventory (H010, its total the one saved for
// the month), from 2011 on their CIAP (G110, its credit the period's E111 line of the CIAP) and
// from 2017 on their stock (K200).
TEST_F(Demo, EveryLayoutIsReachedAndItsBlockEAddsUp)
{
    QStringList versoes;
    int empresa = 0;
    for (const Periodo& p : periodos()) {
        SCOPED_TRACE("period " + std::to_string(p.id) + ", layout " + p.versao.toStdString());
        if (p.empresa != empresa) {
            delete lista.data();
            abreLista(p.empresa);
            empresa = p.empresa;
        }
        // Each period in the session of its own company (the first generation files the
        // period's company whatever the session's: see FirstGenerationFilesThePeriodsCompany).
        fiscal::database().exec(QStringLiteral("call pkg_tresk.set_empresa(%1)").arg(p.empresa));
        const QString caminho = pasta.filePath(QStringLiteral("EFD-%1.txt").arg(p.id));
        Gerador g(p.empresa == 24);
        altera(p.id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabSheet4);
            d.EdtSalvarEmEFD->setText(caminho);
            d.findChild<QPushButton*>(QStringLiteral("SpeedButton10"))->click();
        });
        const QStringList linhas = linhasDe(caminho);
        ASSERT_FALSE(linhas.isEmpty()) << g.janelas.join(u',').toStdString() << " " << rec.texts().join(u'\n').toStdString();
        EXPECT_EQ(linhas.first().section(u'|', 2, 2), p.versao) << linhas.mid(0, 3).join(u'\n').toStdString();
        versoes << p.versao;
        qint64 debitos = 0, creditos = 0, obrigacoes = 0;
        QStringList e110;
        QMap<QString, QStringList> blocosGHK;
        for (const QString& l : linhas) {
            const QStringList c = l.split(u'|');
            if (c.size() > 2 && (c[1] == QLatin1String("G110") || c[1] == QLatin1String("H005") || c[1] == QLatin1String("H010")
                                 || c[1] == QLatin1String("K200")
                                 || (c[1] == QLatin1String("E111") && c[2].mid(2, 2) == QLatin1String("02"))))
                blocosGHK[c[1]] = c;
            if (c.size() > 7 && (c[1] == QLatin1String("C190") || c[1] == QLatin1String("C590") || c[1] == QLatin1String("D190"))) {
                (c[3].startsWith(u'5') || c[3].startsWith(u'6') || c[3].startsWith(u'7') ? debitos : creditos) += centavos(c[7]);
            } else if (c.size() > 3 && c[1] == QLatin1String("E110")) {
                e110 = c;
            } else if (c.size() > 3 && c[1] == QLatin1String("E116")) {
                obrigacoes += centavos(c[3]);
            }
        }
        ASSERT_GE(e110.size(), 16) << linhas.join(u'\n').toStdString();
        EXPECT_EQ(centavos(e110[2]), debitos);
        EXPECT_EQ(centavos(e110[6]), creditos) << linhas.filter(QRegularExpression(QStringLiteral("^\\|D1"))).join(u'\n').toStdString();
        EXPECT_EQ(obrigacoes, centavos(e110[13]) + centavos(e110[15]));
        EXPECT_EQ(centavos(e110[13]),
                  centavos(stored(QStringLiteral("select imposto_recolher from tresk_fis.apuracao_icms where id_apuracao_icms = %1").arg(p.id))));
        if (p.empresa == 24) {
            const int ano = linhas.first().section(u'|', 4, 4).right(4).toInt(); // of DT_INI
            EXPECT_TRUE(blocosGHK.contains(QStringLiteral("H010"))) << ano;
            // The system's stock at the base date is the inventory the demo saved for the month ("002"
            // and "003" list a material with a main product twice, as product and as material).
            if (p.versao >= QLatin1String("004") && ano <= 2025) {
                EXPECT_EQ(centavos(blocosGHK.value(QStringLiteral("H005")).value(3)),
                          centavos(stored(QStringLiteral("select coalesce(sum(vl_item), 0) from tresk_fis.inventario_efd i "
                                                         "join tresk_fis.apuracao_icms a on i.empresa = a.codigo_empresa::text "
                                                         "and i.data_inicial = a.data_inicial and i.data_base = a.data_final "
                                                         "where a.id_apuracao_icms = %1").arg(p.id))))
                    << ano;
            }
            // The demo's CIAP assets, grain harvests and saved inventories run to 2025: the months
            // of 2026 and 2027 (layouts 020 and 021) have none.
            const bool ciap = ano >= 2011 && ano <= 2025;
            EXPECT_EQ(blocosGHK.contains(QStringLiteral("G110")), ciap) << ano;
            EXPECT_EQ(blocosGHK.contains(QStringLiteral("K200")), ano >= 2017 && ano <= 2025) << ano;
            if (ciap) {
                // The CIAP credit of the month is the other-credits line (code xx02) block E carries.
                const QStringList g110 = blocosGHK.value(QStringLiteral("G110"));
                ASSERT_GE(g110.size(), 10);
                EXPECT_GT(centavos(g110[9]), 0);
                EXPECT_EQ(centavos(blocosGHK.value(QStringLiteral("E111")).value(4)), centavos(g110[9])) // ICMS_APROP
                    << linhas.filter(QRegularExpression(QStringLiteral("^\\|(G110|E111)\\|"))).join(u'\n').toStdString();
            }
        }
    }
    versoes.removeDuplicates();
    versoes.sort();
    QStringList todas;
    for (int v = 2; v <= 21; ++v)
        todas << QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(versoes, todas);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The first generation (002 to 004) opened for a period files the period's company, whatever
// company the session works as: the files of LAGOAS CEREAIS (company 24) written in the default
// session (company 1) are those of its own session, record 0000 with its name and CNPJ, block H
// with its stock.
TEST_F(Demo, FirstGenerationFilesThePeriodsCompany)
{
    for (int id : {2401, 2402, 2403}) {
        SCOPED_TRACE(id);
        QMap<int, QStringList> arquivos;
        for (int sessao : {24, 1}) {
            fiscal::database().exec(QStringLiteral("call pkg_tresk.set_empresa(%1)").arg(sessao));
            abreLista(24);
            const QString caminho = pasta.filePath(QStringLiteral("EFD-%1-%2.txt").arg(id).arg(sessao));
            Gerador g(true);
            altera(id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
                d.PageControl1->setCurrentWidget(d.TabSheet4);
                d.EdtSalvarEmEFD->setText(caminho);
                d.findChild<QPushButton*>(QStringLiteral("SpeedButton10"))->click();
            });
            arquivos[sessao] = linhasDe(caminho);
            delete lista.data();
        }
        ASSERT_FALSE(arquivos[1].isEmpty());
        const QStringList r0000 = arquivos[1].first().split(u'|');
        EXPECT_EQ(r0000.value(6), QStringLiteral("LAGOAS COMERCIO DE CEREAIS LTDA"));
        EXPECT_EQ(r0000.value(7), QStringLiteral("85137246000162"));
        EXPECT_FALSE(arquivos[1].filter(QRegularExpression(QStringLiteral("^\\|H010\\|"))).isEmpty());
        EXPECT_EQ(arquivos[1], arquivos[24]);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The period list opens on the company the session works as (scripts/demo --company 24 shows
// LAGOAS CEREAIS and its periods), and on the first group when that is none of the list's.
TEST_F(Demo, ListOpensOnTheSessionsCompany)
{
    for (const auto& [sessao, esperada] : {std::pair{24, 24}, std::pair{21, 21}, std::pair{2, 1}}) {
        SCOPED_TRACE(sessao);
        fiscal::database().exec(QStringLiteral("call pkg_tresk.set_empresa(%1)").arg(sessao));
        auto* w = new fiscal::TF_ApuracaoIcmsIPI();
        fiscal::F_ApuracaoIcmsIPI = w;
        lista = w;
        w->show();
        EXPECT_EQ(w->QryEmpresa->fieldByName(QStringLiteral("codigo_empresa")).asInteger(), esperada);
        EXPECT_EQ(w->cmbEmpresa->currentData().toInt(), esperada);
        ASSERT_FALSE(w->MainTable->isEmpty());
        EXPECT_EQ(w->MainTable->fieldByName(QStringLiteral("codigo_empresa")).asInteger(), esperada);
        delete lista.data();
    }
}

// Every declaration tab writes its file for a demo period: the DIME for Santa Catarina, the DMA
// for Bahia, the GIA for São Paulo (02.10, at once), Mato Grosso do Sul and Mato Grosso (its
// XML), these two in their window.
// The obligation the DIFAL and FCP pages show for a state's amount to pay is the one its E316
// lines declare (COD_OR 003, whatever the row holds).
TEST_F(Demo, DifalAndFcpPaymentsNameTheObligationOfTheirE316)
{
    EXPECT_EQ(stored(QStringLiteral(
                  "select string_agg(distinct coalesce(t.codigo_obrigacao, '<none>'), ',') "
                  "from tresk_fis.apuracao_difal d "
                  "left join tresk_fis.tabela_obrigacao_icms t on t.id_tabela_obrigacao_icms = d.id_tabela_obrigacao_icms "
                  "where d.imposto_recolher > 0")),
              QStringLiteral("003"));
}

// Company 3's March 2025 as a clerk does it: a new period, computed, the payments typed (ST under
// obligation 999, DIFAL under 000, FCP under 006), closed and filed. The 25,00 of rate difference that
// document 45120 declares in its own C197 (code MS70000001) is what the window and its "Detalhes"
// show as paid outside the apportionment, and what E110 declares as DEB_ESP, once; E316 carries
// the obligations the clerk stored; E110's adjustment totals are the sums of their E111 lines.
TEST_F(Demo, AMonthOfCompany3ShowsAndFilesWhatItsDocumentsDeclare)
{
    periodoDoMes(9310, 3, QDate(2025, 3, 1));
    abreLista(3);
    QString extra;
    QStringList detalhes;
    altera(9310, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet4);
        d.btnApurar->click();
        extra = d.QryResumo->fieldByName(QStringLiteral("DEBITOS_EXTRA_APURACAO")).rawText();
        janelastest::quandoModal([&](QWidget* w) {
            auto* l = qobject_cast<fiscal::TF_ApuracaoICMSCadHistorico*>(w);
            ASSERT_NE(l, nullptr);
            db::Query& q = *l->MainTable;
            for (q.first(); !q.eof(); q.next())
                detalhes << q[QStringLiteral("CODIGO_AJUSTE")].asString() + u' ' + q[QStringLiteral("Valor")].rawText()
                                + u' ' + q[QStringLiteral("Observação")].asString();
        });
        d.linksDetalhes.value(QStringLiteral("Label32"))->linkActivated(QString());
        // What the clerk types before closing.
        db::Query& t = *lista->MainTable;
        t[QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")].setAsInteger(1000);
        t[QStringLiteral("CODIGO_RECEITA_EFD")].setAsString(QStringLiteral("310"));
        t[QStringLiteral("DATA_VENCIMENTO_RECOLHER")].setAsDate(QDate(2025, 4, 10));
        for (auto [q, obrigacao] :
             {std::pair{d.Q_ResumoIcmsST, 999}, std::pair{d.Q_ResumoDIFAL, 1000}, std::pair{d.Q_ResumoFCP, 6}}) {
            ASSERT_FALSE(q->isEmpty());
            for (q->first(); !q->eof(); q->next()) {
                if (q->state() == db::DataSetState::Browse)
                    q->edit();
                (*q)[QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")].setAsInteger(obrigacao);
                (*q)[QStringLiteral("CODIGO_RECEITA_EFD")].setAsString(QStringLiteral("100102"));
                (*q)[QStringLiteral("DATA_VENCIMENTO_RECOLHER")].setAsDate(QDate(2025, 4, 9));
                q->post();
            }
        }
        d.btnReabrir->click();
        EXPECT_EQ(d.btnReabrir->text(), QStringLiteral("Reabrir"));
    });
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(extra.toDouble(), 25.00);
    EXPECT_EQ(detalhes, QStringList{QStringLiteral("MS70000001 25.00 NF 45120")});

    const QString caminho = pasta.filePath(QStringLiteral("EFD-9310.txt"));
    {
        Gerador g;
        altera(9310, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabSheet4);
            d.EdtSalvarEmEFD->setText(caminho);
            d.findChild<QPushButton*>(QStringLiteral("SpeedButton10"))->click();
        });
    }
    const QStringList linhas = linhasDe(caminho);
    ASSERT_FALSE(linhas.isEmpty()) << rec.texts().join(u'\n').toStdString();
    QStringList e110, e316;
    QMap<QString, qint64> e111; // by the 3rd and 4th characters of the code
    qint64 e116 = 0;
    for (const QString& l : linhas) {
        const QStringList c = l.split(u'|');
        if (c.value(1) == QLatin1String("E110"))
            e110 = c;
        else if (c.value(1) == QLatin1String("E111"))
            e111[c[2].mid(2, 2)] += centavos(c[4]);
        else if (c.value(1) == QLatin1String("E116"))
            e116 += centavos(c[3]);
        else if (c.value(1) == QLatin1String("E316"))
            e316 << c[2];
    }
    ASSERT_GE(e110.size(), 16);
    EXPECT_EQ(e110[15], QStringLiteral("25,00"));
    EXPECT_EQ(e116, centavos(e110[13]) + centavos(e110[15]));
    EXPECT_EQ(centavos(e110[4]), e111.value(QStringLiteral("00")));
    EXPECT_EQ(centavos(e110[5]), e111.value(QStringLiteral("01")));
    EXPECT_EQ(centavos(e110[8]), e111.value(QStringLiteral("02")));
    EXPECT_EQ(centavos(e110[9]), e111.value(QStringLiteral("03")));
    e316.sort();
    EXPECT_EQ(e316, (QStringList{QStringLiteral("000"), QStringLiteral("006")}))
        << linhas.filter(QRegularExpression(QStringLiteral("^\\|E3"))).join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Demo, EveryDeclarationTabWritesAFile)
{
    struct Caso {
        int empresa, id;
        const char *botao, *campo, *inicio;
    } casos[] = {
        {1, 1, "SpeedButton12", "EdtSalvarEmSintegra", "10"},
        {4, 3, "b_GerarArquivoGIA", "EdtSalvarEmGIA", ""},
        {1, 1, "b_GerarArquivoGIA", "EdtSalvarEmGIA", ""},
        {23, 2301, "b_GerarArquivoGIA", "EdtSalvarEmGIA", "<"},
        {22, 2201, "b_GerarArquivoDMA", "EdtSalvarEmDma", ""},
        {21, 2101, "b_GerarArquivoDIME", "EdtSalvarEmDIME", ""},
        {1, 1, "b_GerarArquivoPGVAT", "EdtSalvarEmPGVAT", ""},
        {21, 2101, "b_GerarArquivoDIEF", "edtSalvarEmDIEF", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao + std::string(" of period ") + std::to_string(c.id));
        delete lista.data();
        abreLista(c.empresa);
        const QString caminho = pasta.filePath(QStringLiteral("%1-%2.txt").arg(QLatin1String(c.botao)).arg(c.id));
        Gerador g;
        altera(c.id, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            d.PageControl1->setCurrentWidget(d.TabSheet4);
            d.findChild<QLineEdit*>(QLatin1String(c.campo))->setText(caminho);
            d.findChild<QPushButton*>(QLatin1String(c.botao))->click();
        });
        const QStringList linhas = linhasDe(caminho);
        ASSERT_GT(linhas.size(), 1) << g.janelas.join(u',').toStdString() << " " << rec.texts().join(u'\n').toStdString();
        EXPECT_TRUE(linhas.first().startsWith(QLatin1String(c.inicio))) << linhas.first().toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
