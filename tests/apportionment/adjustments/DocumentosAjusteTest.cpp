/*
 * Exercises the windows reached from an adjustment line, for additional information and for
 * documents with their items, and the list of a period's inconsistent documents. The callbacks
 * nest: the one for the entry window registers the one for the next window and then clicks the
 * button that opens it. Each click returns when its window has closed, so the statements after it
 * see the outcome. Refusals are compared as the ordered list of recorded messages, and saved rows
 * are read back through the fixture's second session. Expectations inside a callback count only if
 * it ran, which is what the mostrou flags prove.
 */
#include "AjustesFixture.h"

#include "apportionment/ApuracaoICMSInserirDocumentos.h"
#include "apportionment/ApuracaoICMSInserirInfoAdicional.h"
#include "apportionment/ApuracaoIcmsIPIDetalhe.h"
#include "apportionment/Documentos_Inconsistentes_Apuracao_ICMS.h"
#include "grid/DbGrid.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace {

using ajustestest::Ajustes;
using ajustestest::quandoModal;
using fiscal::TF_ApuracaoICMSCadHistorico;
using fiscal::TF_ApuracaoICMSInserirCadHistorico;
using fiscal::TF_ApuracaoICMSInserirDocumentos;
using fiscal::TF_ApuracaoICMSInserirInfoAdicional;

// Runs f on the window of class W when it comes up over the entry window.
template <class W> void naJanela(bool& mostrou, std::function<void(W&)> f)
{
    // The flag is set after the cast, so a window of the wrong class leaves it false as well. The
    // ASSERT returns just from this lambda, and the test goes on to its own check of the flag.
    quandoModal([&mostrou, f](QWidget* j) {
        auto* w = qobject_cast<W*>(j);
        ASSERT_NE(w, nullptr) << j->objectName().toStdString();
        mostrou = true;
        QApplication::setActiveWindow(w);
        f(*w);
    });
}

TEST_F(Ajustes, AdditionalInformationNeedsAPaymentDocumentOrAProcessWithADescription)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    linhaIcms(12101, 12001, 40, "10.00");
    TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 4, 12001);
    bool mostrou = false;
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        // Registered before B_AddInfo is clicked further down, since that click does not return
        // until this window is closed.
        naJanela<TF_ApuracaoICMSInserirInfoAdicional>(mostrou, [&](TF_ApuracaoICMSInserirInfoAdicional& janela) {
            auto* i = &janela;
            EXPECT_EQ(i->windowTitle(), QStringLiteral("Detalhes Informações Adicionais"));
            // The new row is already there when the window opens, with the origin at 0; the stored
            // text at the end of the test ends in that 0.
            EXPECT_EQ(e.Q_Adicional->fieldByName(QStringLiteral("ORIGEM_PROCESSO")).asInteger(), 0);
            rec.shown.clear();
            // Three saves follow. With both fields empty the first message appears; with a process
            // number but no description, the second. Neither closes the window. The third has a
            // payment document and no process number, and passes.
            i->B_Grava->click();
            digita(i->DBENumeroProcesso, QStringLiteral("0001234-56.2025.8.26.0100"), i->DBEDocumentoArrecadacao);
            i->B_Grava->click();
            EXPECT_EQ(rec.texts(),
                      (QStringList{QStringLiteral("É obrigatório preencher o Documento Arrecadação ou o Número do "
                                                  "Processo. Por Favor, Verifique!"),
                                   QStringLiteral("É obrigatório informar uma descrição!")}));
            EXPECT_TRUE(i->isVisible());
            // A payment document alone is enough.
            digita(i->DBENumeroProcesso, QString(), i->DBEDocumentoArrecadacao);
            digita(i->DBEDocumentoArrecadacao, QStringLiteral("GARE 998877"), i->DBENumeroProcesso);
            i->B_Grava->click();
            EXPECT_FALSE(i->isVisible());
        });
        e.B_AddInfo->click();
        EXPECT_EQ(e.Q_Adicional->recordCount(), 1);
        EXPECT_EQ(fiscal::F_ApuracaoICMSInserirInfoAdicional, nullptr); // freed
    });
    w.B_Altera->click();
    EXPECT_TRUE(mostrou);
    // In SQL, joining text with null gives null, so coalesce keeps an absent process number from
    // blanking the whole result. It shows as nothing between the two bars.
    EXPECT_EQ(stored(QStringLiteral("select documento_arrecadacao || '|' || coalesce(numero_processo, '') || '|' || "
                                    "origem_processo from tresk_fis.historico_icms_inf_adicionais where "
                                    "id_apuracao_icms_item = 12101")),
              QStringLiteral("GARE 998877||0"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Ajustes, ADocumentOfAnAdjustmentIsCheckedBeforeItIsStored)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    linhaIcms(12101, 12001, 40, "10.00");
    // Takes a party that exists in the demo data instead of fixing an id; as text it can go
    // straight into the field and into the expected string.
    const QString entidade = stored(QStringLiteral("select min(id_entidade)::text from tresk_ven.entidade"));
    const QString nome = stored(QStringLiteral("select nome from tresk_ven.entidade where id_entidade = ") + entidade);
    TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 4, 12001);
    bool mostrou = false;
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        naJanela<TF_ApuracaoICMSInserirDocumentos>(mostrou, [&](TF_ApuracaoICMSInserirDocumentos& janela) {
            auto* d = &janela;
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Detalhes Documentos"));
            db::Query& doc = *e.Q_Documentos;
            // A new document starts as an entry dated today, before anything is typed. The type is
            // not touched afterwards and is stored as E.
            EXPECT_EQ(doc.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("E"));
            EXPECT_EQ(doc.fieldByName(QStringLiteral("EMISSAO")).asDate(), QDate::currentDate());
            rec.shown.clear();
            // The four expected messages come from three refused saves, for the number, the model
            // and the party in that order, and from one lookup: the unknown party 999999 is
            // reported on leaving its field, without a save.
            d->B_Grava->click();
            digita(d->DBEDocumento, QStringLiteral("4521"), d->DBESerie);
            d->B_Grava->click();
            // An electronic model opens the access key; a paper one closes it.
            digita(d->DBEModelo, QStringLiteral("4"), d->DBESerie);
            EXPECT_EQ(d->txtModeloDescricao->text(), QStringLiteral("Nota Fiscal Eletrônica"));
            EXPECT_TRUE(d->DBEChaveAcesso->isEnabled());
            // Model 1 also stays as the final value, so the document is stored without an access
            // key being asked for.
            digita(d->DBEModelo, QStringLiteral("1"), d->DBESerie);
            EXPECT_FALSE(d->DBEChaveAcesso->isEnabled());
            d->B_Grava->click();
            digita(d->DBEEmitente, QStringLiteral("999999"), d->DBESerie);
            // Typing a known party replaces the unknown one and fills in the name, after which the
            // save below goes through.
            digita(d->DBEEmitente, entidade, d->DBESerie);
            EXPECT_EQ(d->txtRazaoSocial->text(), nome);
            EXPECT_EQ(rec.texts(),
                      (QStringList{QStringLiteral("O Número do Documento é obrigatório e/ou não pode ser zero."),
                                   QStringLiteral("Atenção. É obrigatório informar o Modelo do documento. Por Favor, "
                                                  "Verifique!"),
                                   QStringLiteral("É obrigatorio informar o Emitente/Destinatário. Por Favor, Verifique!"),
                                   QStringLiteral("Emitente/Destinatário não encontrado, Por Favor, Verifique!")}));
            d->B_Grava->click();
            EXPECT_FALSE(d->isVisible());
        });
        e.B_AddDoc->click();
        EXPECT_EQ(e.Q_Documentos->recordCount(), 1);
        // The description belonging to type E has to be in the row as soon as the window closes,
        // without reading the documents again.
        EXPECT_EQ(e.Q_Documentos->fieldByName(QStringLiteral("DESC_TIPO")).asString(), QStringLiteral("Entrada"));
        EXPECT_EQ(fiscal::F_ApuracaoICMSInserirDocumentos, nullptr);
    });
    w.B_Altera->click();
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(stored(QStringLiteral("select numero_documento || '|' || tipo || '|' || modelo || '|' || "
                                    "id_entidade_emitente from tresk_fis.historico_icms_doc where "
                                    "id_apuracao_icms_item = 12101")),
              QStringLiteral("4521|E|1|") + entidade);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Ajustes, TheInconsistentDocumentsWindowListsThePeriodsRowsOfTheFunction)
{
    periodo(12010, 4, QDate(2025, 6, 1)); // the demo's month held for review
    periodo(12011, 4, QDate(2025, 3, 1)); // a clean month
    // The expected number comes from the database function itself, called with the company and the
    // first and last day of period 12010, so the test does not depend on how many rows the demo
    // data holds.
    const int esperado = count(QStringLiteral(
        "select count(*) from pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(4, date '2025-06-01', "
        "date '2025-06-30') where apuracao = 'ICMS/IPI'"));
    // With no inconsistent rows the comparisons below would hold for an empty window too.
    ASSERT_GT(esperado, 0);
    periodoCorrente(4, 12010);
    fiscal::TF_ApuracaoIcmsIPIDetalhe& detalhe = *fiscal::F_ApuracaoIcmsIPIDetalhe;

    detalhe.ExibeAvisoInconsistencia();
    // isHidden looks at the widget's own flag, whereas isVisible would also be false when some
    // parent is not on screen.
    EXPECT_FALSE(detalhe.pnlPeriodoInconsistencia->isHidden());
    EXPECT_FALSE(detalhe.btnVisualizarDocInconsistencias->isHidden());

    bool mostrou = false;
    quandoModal([&](QWidget* j) {
        auto* d = qobject_cast<fiscal::TF_Documentos_Inconsistentes*>(j);
        ASSERT_NE(d, nullptr) << j->objectName().toStdString();
        mostrou = true;
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Documentos Inconsistentes"));
        // The global points at the window while it is open and must be null again once the click
        // has returned.
        EXPECT_EQ(fiscal::F_Documentos_Inconsistentes, d);
        EXPECT_FALSE(d->B_Visualiza->isVisible());
        EXPECT_FALSE(d->B_Imprime->isVisible());
        EXPECT_TRUE(d->B_Sair->isVisible());
        EXPECT_EQ(d->Q_DocumentosInconsistentes->recordCount(), esperado);
        EXPECT_EQ(d->DBTVDocInconsistentes->rowCount(), esperado);
        EXPECT_EQ(d->DBTVDocInconsistentes->column(12).caption, QStringLiteral("Descrição Inconsistência"));
        // A block of cells copies without captions: columns by tabs, rows by line breaks.
        QTableView* v = d->DBTVDocInconsistentes->view();
        // Rows 0 to 1 and columns 7 to 8 make a block of four cells, expected as two cells joined
        // by a tab, a line break, and two more, with no break at the end.
        QItemSelection s(v->model()->index(0, 7), v->model()->index(1, 8));
        v->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
        const QString esperadoTexto = d->DBTVDocInconsistentes->cellText(0, 7) + u'\t'
            + d->DBTVDocInconsistentes->cellText(0, 8) + QStringLiteral("\r\n")
            + d->DBTVDocInconsistentes->cellText(1, 7) + u'\t' + d->DBTVDocInconsistentes->cellText(1, 8);
        // Copying two rows takes at least two inconsistencies; with a single one there is nothing
        // to compare.
        if (esperado >= 2) {
            EXPECT_EQ(d->TextoSelecionado(), esperadoTexto);
        }
    });
    detalhe.btnVisualizarDocInconsistencias->click();
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(fiscal::F_Documentos_Inconsistentes, nullptr);

    // The clean month: no warning and an empty list.
    ASSERT_TRUE(periodos->MainTable->locate(QStringLiteral("ID_APURACAO_ICMS"), 12011));
    // The warning is worked out for the period that is current at the call, so it has to be asked
    // for again after moving to 12011.
    detalhe.ExibeAvisoInconsistencia();
    EXPECT_TRUE(detalhe.pnlPeriodoInconsistencia->isHidden());
    EXPECT_TRUE(detalhe.btnVisualizarDocInconsistencias->isHidden());
    // The button is hidden for this month, so the window is created directly. It takes its period
    // from the period list, which now stands on 12011.
    fiscal::TF_Documentos_Inconsistentes limpo(nullptr);
    limpo.show();
    EXPECT_EQ(limpo.Q_DocumentosInconsistentes->recordCount(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The list read two rows at a time gives what the list that read every row gave: the rows in the
// function's order, those beyond the first page included, and a sort over every row.
TEST_F(Ajustes, TheInconsistentDocumentsReadAFewAtATimeComeInTheFunctionsOrder)
{
    periodo(12010, 4, QDate(2025, 6, 1)); // the demo's month held for review
    // The function's rows as it returns them.
    const QString daFuncao = stored(QStringLiteral(
        "select string_agg(documento || '|' || descricao_inconsistencia, ',') from "
        "pkg_inconsistencia_fiscal.ppl_inconsistencia_fiscal(4, date '2025-06-01', date '2025-06-30') "
        "where apuracao = 'ICMS/IPI'"));
    periodoCorrente(4, 12010);
    bool mostrou = false;
    quandoModal([&](QWidget* j) {
        auto* d = qobject_cast<fiscal::TF_Documentos_Inconsistentes*>(j);
        ASSERT_NE(d, nullptr) << j->objectName().toStdString();
        mostrou = true;
        grid::DbGrid* g = d->DBTVDocInconsistentes;
        db::Query* q = d->Q_DocumentosInconsistentes;
        // Gives one string per grid row with the cells separated by bars; the sort below relies on
        // that to cut out column 8.
        const auto textos = [g] { return fiscaltest::shownRows(*g); };
        // The page size is changed with the query closed, so that the next open reads with it.
        // Zero reads everything at once and gives the reference list.
        q->close();
        q->pageRows = 0;
        q->open();
        const QStringList inteiras = textos();
        // At least five rows make three pages of two, two and one, so the comparison covers rows
        // beyond the second page.
        ASSERT_GT(inteiras.size(), 4);
        q->close();
        q->pageRows = 2;
        q->open();
        // The count must be the full number of rows even though the query fetches two at a time.
        EXPECT_EQ(q->recordCount(), inteiras.size());
        EXPECT_EQ(textos(), inteiras);
        QStringList documentos;
        // Columns 8 and 12 hold the document number and the description, put together as in the
        // SQL string above, so one comparison covers both content and order.
        for (int r = 0; r < g->rowCount(); ++r)
            documentos << g->cellText(r, 8) + u'|' + g->cellText(r, 12);
        EXPECT_EQ(documentos.join(u','), daFuncao);
        // By document number, largest first; the rows of one document in the function's order.
        QStringList ordenadas = inteiras;
        // The numbers are compared as numbers: as text, 999 would come before 1000 in descending
        // order. The stable sort keeps equal documents in the order they had, which the grid has
        // to do as well.
        std::stable_sort(ordenadas.begin(), ordenadas.end(), [](const QString& a, const QString& b) {
            return a.section(u'|', 8, 8).toLongLong() > b.section(u'|', 8, 8).toLongLong();
        });
        // If the rows already stood in this order, the check after sorting would pass without the
        // grid doing anything.
        ASSERT_NE(ordenadas, inteiras);
        g->sortByColumn(8, Qt::DescendingOrder);
        EXPECT_EQ(textos(), ordenadas);
    });
    fiscal::F_ApuracaoIcmsIPIDetalhe->btnVisualizarDocInconsistencias->click();
    EXPECT_TRUE(mostrou);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The items of an adjustment's document: a material typed into the grid must exist and not be
// an item of the document yet; a value must be above zero, and all the values together no more
// than the adjustment line's value (the one over is cleared again).
TEST_F(Ajustes, ItemsOfADocumentStayWithinTheAdjustmentsValue)
{
    periodo(12001, 4, QDate(2025, 3, 1));
    linhaIcms(12101, 12001, 40, "10.00");
    const QString entidade = stored(QStringLiteral("select min(id_entidade)::text from tresk_ven.entidade"));
    // The document starts with material 1001 at 4.00 and material 1002 without a value, on a line
    // worth 10.00, which leaves 6.00 to give out.
    exec(QStringLiteral("insert into tresk_fis.historico_icms_doc (id_historico_icms_doc, id_apuracao_icms_item, tipo, "
                        "id_entidade_emitente, modelo, numero_documento, emissao) values (12201, 12101, 'E', %1, 1, "
                        "4521, date '2025-03-10'); "
                        "insert into tresk_fis.historico_icms_doc_itens (id_doc_item, id_historico_icms_doc, "
                        "codigo_material, valor_ajuste) values (12301, 12201, 1001, 4.00), (12302, 12201, 1002, null)")
             .arg(entidade));
    TF_ApuracaoICMSCadHistorico& w = abre(QStringLiteral("ICMS"), QStringLiteral("Outros Débitos - ICMS"), 4, 12001);
    bool mostrou = false;
    QStringList mensagens;
    std::vector<dialogs::Kind> tipos;
    naEntrada([&](TF_ApuracaoICMSInserirCadHistorico& e) {
        naJanela<TF_ApuracaoICMSInserirDocumentos>(mostrou, [&](TF_ApuracaoICMSInserirDocumentos& janela) {
            auto* d = &janela;
            db::Query& itens = *d->Q_Itens;
            ASSERT_EQ(itens.recordCount(), 2);
            // Posts whatever the previous step left in edit before moving, then finds the row by
            // its material and opens it for editing.
            auto naLinha = [&](const QString& material) {
                if (itens.state() != db::DataSetState::Browse)
                    itens.post();
                ASSERT_TRUE(itens.locate(QStringLiteral("CODIGO_MATERIAL"), material)) << material.toStdString();
                itens.edit();
            };
            // A refused value ends in Abort, which is swallowed here because the message has
            // already been recorded. Processing events then lets work queued by the change run
            // before the next step looks at the row.
            auto poe = [&](const char* campo, const QString& valor) {
                try {
                    itens[QString::fromLatin1(campo)].setAsString(valor);
                } catch (const db::Abort&) {
                }
                QCoreApplication::processEvents();
            };
            rec.shown.clear();
            naLinha(QStringLiteral("1002"));
            // 4 and 7 make 11, which is over 10; the first expected message quotes both figures.
            poe("VALOR_AJUSTE", QStringLiteral("7")); // 4 + 7 over 10
            EXPECT_TRUE(itens[QStringLiteral("VALOR_AJUSTE")].isNull()) << "the value over is cleared";
            naLinha(QStringLiteral("1002"));
            // Zero and, after it, -2 are refused with the same text, hence the message appears
            // twice in the expected list.
            poe("VALOR_AJUSTE", QStringLiteral("0"));
            naLinha(QStringLiteral("1002"));
            poe("VALOR_AJUSTE", QStringLiteral("-2"));
            naLinha(QStringLiteral("1002"));
            // 4 and 6 make exactly 10, so the limit itself is allowed and no message appears.
            poe("VALOR_AJUSTE", QStringLiteral("6")); // exactly the line's value
            naLinha(QStringLiteral("1002"));
            poe("CODIGO_MATERIAL", QStringLiteral("1001")); // already an item of the document
            poe("CODIGO_MATERIAL", QStringLiteral("999999")); // no such material
            // A material that may be: posted, stored and read again after the edit, also when
            // a long statement runs right then (the call comes during its wait, and waits).
            naLinha(QStringLiteral("1002"));
            // No Abort is caught here because this value must be accepted. Material 1003 takes the
            // place of 1002 in the same row and keeps its value of 6.
            itens[QStringLiteral("CODIGO_MATERIAL")].setAsString(QStringLiteral("1003"));
            // The statement keeps the connection busy for 0.3 seconds while the posting is still
            // due; the wait after it runs the event loop so that the posting can finish.
            itens.connection().exec(QStringLiteral("select pg_sleep(0.3)"));
            QTest::qWait(50);
            for (const auto& m : rec.shown) {
                mensagens << m.text;
                tipos.push_back(m.kind);
            }
            // Drops an edit that is still open. The change to 1003 is expected to be stored by
            // then, as the final query shows.
            if (itens.state() != db::DataSetState::Browse)
                itens.cancel();
        });
        // B_AlteraDoc opens the current document, so the inserted one has to be made current
        // first.
        ASSERT_TRUE(e.Q_Documentos->locate(QStringLiteral("ID_HISTORICO_ICMS_DOC"), 12201));
        e.B_AlteraDoc->click();
    });
    w.B_Altera->click();
    EXPECT_TRUE(mostrou);
    const QString repetido = QStringLiteral("Material não cadastrado ou já existe no Documento Histórico de ICMS");
    const QString zero = QStringLiteral("O Valor não pode ser zero ou negativo, Por favor, Verifique!");
    // One message for the sum, two for zero and the negative value, then two for the repeated and
    // the unknown material: five in the order of the steps.
    EXPECT_EQ(mensagens, (QStringList{QStringLiteral("A Soma dos Itens (R$11) Não pode ser maior do que o Valor do "
                                                     "Ajuste (R$10)"),
                                      zero, zero, repetido, repetido}));
    // Stops here on a wrong count, since the next lines index into the vector.
    ASSERT_EQ(tipos.size(), 5u);
    EXPECT_EQ(tipos[0], dialogs::Kind::Error);
    EXPECT_EQ(tipos[1], dialogs::Kind::Warning);
    // An item without a value would show as a dash. The expected text has none, and 1002 is gone
    // because its row now carries 1003.
    EXPECT_EQ(stored(QStringLiteral("select string_agg(codigo_material || '=' || coalesce(valor_ajuste::text, '-'), ' ' "
                                    "order by codigo_material) from tresk_fis.historico_icms_doc_itens "
                                    "where id_historico_icms_doc = 12201")),
              QStringLiteral("1001=4.00 1003=6.00"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
