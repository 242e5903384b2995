// The document review grids of the period detail window on the demo month of company 3
// (March 2025: exits 3001-3012, entries 3101-3108), against what the database holds.
#include "../windows/WindowsFixture.h"

#include "NumerosDigitados.h"
#include "SqlCatalog.h"

#include "apportionment/ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumido.h"

#include <QPushButton>
#include <QProgressDialog> // before the wait, whose dialog accessor needs the whole type
#include "dialogs/Wait.h"
#include "forms/GridExport.h"
#include "forms/PesquisaGlobal.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"

#include <QBrush>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTabBar>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

namespace {

using fiscal::TF_ApuracaoIcmsIPIDetalhe;
using janelastest::Janelas;

class Grades : public Janelas {
protected:
    void SetUp() override
    {
        Janelas::SetUp();
        if (!host)
            return;
        reiniciaItens();
    }
    void TearDown() override
    {
        if (host)
            reiniciaItens();
        Janelas::TearDown();
    }
    // The demo items of the month as the demo leaves them: no codes, nothing checked.
    static void reiniciaItens()
    {
        const QString itens = QStringLiteral(
            "(select i.id_item_nota from tresk_nfe.item_nota i join tresk_nfe.nota_fiscal n "
            "on n.id_nota_fiscal = i.id_nota_fiscal where n.codigo_empresa = 3)");
        QString sql;
        for (const char* t : {"tresk_mat.item_entrada", "tresk_ven.item_saida_produto", "tresk_mat.item_nota_servico"})
            sql += QStringLiteral("update %1 set cod_ajuste_credito_presumido = null, id_historico_cred_presumido = "
                                  "null, cod_ajuste_presumido_apuracao = null, cod_ajuste_icms_desonerado = null "
                                  "where id_item_nota in %2; ")
                       .arg(QLatin1String(t), itens);
        sql += QStringLiteral("update tresk_nfe.item_nota set conferido_icms = 0, usuario_conferido_icms = null, "
                              "data_conferido_icms = null, cod_ajuste_credito_presumido = null, "
                              "cod_ajuste_presumido_apuracao = null, id_historico_cred_presumido = null, "
                              "aliquota_credito_presumido = null, valor_credito_presumido = null, "
                              "base_credito_presumido = null, cod_ajuste_icms_desonerado = null, "
                              "gera_estorno_debito_indevido = null where id_item_nota in %1")
                   .arg(itens);
        fiscaltest::adminExec(sql);
    }

    // Another session's lock of an entry item (31021): a statement over the month's entries waits
    // for it. Let go, with the wait's hook, at the end of the scope.
    static void trava(db::Connection& outra)
    {
        outra.startTransaction();
        outra.exec(QStringLiteral("select 1 from tresk_nfe.item_nota where id_item_nota = 31021 for update"));
    }
    struct Solta {
        db::Connection& c;
        ~Solta()
        {
            dialogs::Wait::testHook = nullptr;
            if (c.inTransaction())
                c.rollback();
        }
    };

    // Runs f on the detail window of a period of company 3 in March 2025 (open unless said).
    void naGrade(std::function<void(TF_ApuracaoIcmsIPIDetalhe&)> f, bool fechado = false,
                 const QDate& inicio = QDate(2025, 3, 1))
    {
        periodoDoMes(9001, 3, inicio);
        if (fechado)
            fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set usuario_fechamento = 'FISCAL', "
                                                 "data_fechamento = date '2025-04-10' where id_apuracao_icms = 9001"));
        abreLista(3);
        altera(9001, std::move(f));
    }

    static int linhaDoItem(grid::DbGrid* g, qint64 idItem)
    {
        db::Query* q = g->dataSet();
        if (!q->locate(QStringLiteral("ID_ITEM_NOTA"), idItem))
            return -1;
        return g->model()->currentViewRow();
    }
    // Types a value into a cell of an item's row and posts it, as the user does.
    static void digitaCelula(grid::DbGrid* g, qint64 idItem, const char* campo, const QString& texto)
    {
        const int linha = linhaDoItem(g, idItem);
        ASSERT_GE(linha, 0) << "item " << idItem;
        const int coluna = g->findColumn(QString::fromLatin1(campo));
        ASSERT_GE(coluna, 0) << campo;
        ASSERT_TRUE(g->model()->isEditable(coluna)) << campo;
        g->model()->setData(g->model()->index(linha, coluna), texto, Qt::EditRole);
        g->model()->submit();
    }
    static void marcaLinha(grid::DbGrid* g, qint64 idItem, bool marcado)
    {
        const int linha = linhaDoItem(g, idItem);
        ASSERT_GE(linha, 0);
        g->model()->setData(g->model()->index(linha, g->findColumn(QStringLiteral("SELECIONADO"))),
                            marcado ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    static double numero(grid::DbGrid* g, qint64 idItem, const char* campo)
    {
        db::Query* q = g->dataSet();
        EXPECT_TRUE(q->locate(QStringLiteral("ID_ITEM_NOTA"), idItem));
        return (*q)[QString::fromLatin1(campo)].asFloat();
    }
    static QString valor(grid::DbGrid* g, qint64 idItem, const char* campo)
    {
        db::Query* q = g->dataSet();
        EXPECT_TRUE(q->locate(QStringLiteral("ID_ITEM_NOTA"), idItem));
        return (*q)[QString::fromLatin1(campo)].asString();
    }
    // The items of the rows the grid shows marked, in its order.
    static QStringList linhasMarcadas(grid::DbGrid* g)
    {
        QStringList out;
        db::Query* q = g->dataSet();
        const int sel = g->findColumn(QStringLiteral("SELECIONADO"));
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->isChecked(r, sel)) {
                g->model()->moveTo(r);
                out << (*q)[QStringLiteral("ID_ITEM_NOTA")].asString();
            }
        return out;
    }
    QString footer(grid::DbGrid* g, const char* campo)
    {
        return g->footerText(g->findColumn(QString::fromLatin1(campo))).trimmed();
    }
    // Codes stored in an item table (NULL shown as "<null>").
    QString codigos(const char* tabela, qint64 idItem)
    {
        return stored(QStringLiteral("select coalesce(cod_ajuste_credito_presumido, '<null>') || '|' || "
                                     "coalesce(id_historico_cred_presumido::text, '<null>') || '|' || "
                                     "coalesce(cod_ajuste_presumido_apuracao, '<null>') || '|' || "
                                     "coalesce(cod_ajuste_icms_desonerado, '<null>') from %1 where id_item_nota = %2")
                          .arg(QLatin1String(tabela))
                          .arg(idItem));
    }
};

TEST_F(Grades, ListTheMonthsItemsWithTheirTotals)
{
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        // Hand totals of the demo month: 13 exit items, 8 entry items.
        EXPECT_EQ(d.cxGrid1->rowCount(), 13);
        EXPECT_EQ(d.cxGrid1->rowCount(),
                  count(QStringLiteral("select count(*) from tresk_nfe.item_nota i join tresk_nfe.nota_fiscal n "
                                       "on n.id_nota_fiscal = i.id_nota_fiscal join tresk_ven.categoria_pedido c "
                                       "on c.sequencial_categoria_pedido = n.categoria and c.livro_fiscal = 1 "
                                       "where n.tipo_documento = 1 and n.codigo_empresa = 3 "
                                       "and n.data_emissao between '2025-03-01' and '2025-03-31'")));
        EXPECT_EQ(footer(d.cxGrid1, "VALOR_CONTABIL"), QStringLiteral("2.896,50"));
        EXPECT_EQ(footer(d.cxGrid1, "VALOR_ICMS"), QStringLiteral("312,90"));
        EXPECT_EQ(d.cxGrid4->rowCount(), 8);
        EXPECT_EQ(footer(d.cxGrid4, "VALOR_CONTABIL"), QStringLiteral("4.897,00"));
        EXPECT_EQ(footer(d.cxGrid4, "VALOR_DIFAL"), QStringLiteral("25,00"));
        // Every row starts unmarked; the DIFAL total of the month is on every entry row.
        db::Query* e = d.Q_NotaEntradaICMS;
        for (e->first(); !e->eof(); e->next()) {
            EXPECT_EQ((*e)[QStringLiteral("SELECIONADO")].asFloat(), 0);
            EXPECT_EQ((*e)[QStringLiteral("TOTAL_VALOR_DIFAL")].asFloat(), 25.0);
        }
        // No reversal and no relief in the month: both columns hidden.
        EXPECT_FALSE(d.cxGrid1->column(d.cxGrid1->findColumn(QStringLiteral("VALOR_ESTORNO_DEBITO_INDEVIDO"))).visible);
        EXPECT_FALSE(d.cxGrid4->column(d.cxGrid4->findColumn(QStringLiteral("VALOR_DESONERACAO_ICMS"))).visible);
        EXPECT_EQ(valor(d.cxGrid1, 30011, "SIMPLES_NACIONAL"),
                  stored(QStringLiteral("select case when simples_nacional = 1 then 'Sim' else 'Não' end "
                                        "from tresk_fis.v_nota_saida_icms where id_item_nota = 30011")));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// An entry item's account is that of its document's first item of the same material that names
// one, as the account plan of the document's company gives it (else the code as named): both
// items of material 2001 in document 3101 show the second one's, the item of material 2001 in
// document 3102 its own, an item without any none.
TEST_F(Grades, AnEntryItemShowsTheAccountOfItsDocumentsFirstItemOfTheSameMaterial)
{
    struct Desfaz {
        ~Desfaz()
        {
            fiscaltest::adminExec(QStringLiteral(
                "update tresk_nfe.item_nota set codigo_material = null, cod_cta_item = null "
                "where id_item_nota in (31011, 31012); "
                "update tresk_nfe.item_nota set cod_cta_item = null where id_item_nota = 31021; "
                "delete from tresk_fis.conta_contabil where codigo_conta_contabil = 7599"));
        }
    } desfaz;
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.item_nota set codigo_material = 2001 where id_item_nota in (31011, 31012); "
        "update tresk_nfe.item_nota set cod_cta_item = '1.1.4.01.0001' where id_item_nota = 31012; "
        "update tresk_nfe.item_nota set cod_cta_item = '9.9.9' where id_item_nota = 31021; "
        "insert into tresk_fis.conta_contabil (codigo_conta_contabil, conta, classificacao, descricao, "
        "grupo_contas, ativa, codigo_empresa) values (7599, '1145', '1.1.4.01.0001', 'ESTOQUE', '01', 1, 3)"));
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        const struct {
            qint64 item;
            const char* conta;
        } casos[] = {{31011, "1145"}, {31012, "1145"}, {31021, "9.9.9"}, {31051, ""}};
        for (const auto& c : casos)
            EXPECT_EQ(valor(d.cxGrid4, c.item, "CONTA_CONTABIL"), QLatin1String(c.conta)) << c.item;
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// An exit item shows the fiscal printer of its sale (its own, else the first with a Z reduction
// of the day for the sale's series) and the highest account under its classification in the
// plans of the company and of the companies that list it as their branch (company 1 in the demo);
// another company's plan does not count.
TEST_F(Grades, AnExitItemShowsItsFiscalPrinterAndItsAccount)
{
    struct Desfaz {
        ~Desfaz()
        {
            fiscaltest::adminExec(QStringLiteral(
                "update tresk_nfe.item_nota set cod_cta_item = null where id_item_nota in (30011, 30021); "
                "update tresk_mat.nota_saida set sequencial_pdv = null, serie = '1' "
                "where sequencial_nota_saida in (3001, 3002, 3003); "
                "delete from tresk_fis.reducao_z where id_reducao_z in (9101, 9102, 9103); "
                "delete from tresk_fin.pdv where sequencial_pdv = 9; "
                "delete from tresk_fis.conta_contabil where codigo_conta_contabil in (7601, 7602, 7603, 7604)"));
        }
    } desfaz;
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.item_nota set cod_cta_item = '3.1.1' where id_item_nota = 30011; "
        "update tresk_nfe.item_nota set cod_cta_item = '3.1.2' where id_item_nota = 30021; "
        "insert into tresk_fis.conta_contabil (codigo_conta_contabil, conta, classificacao, descricao, "
        "grupo_contas, ativa, codigo_empresa) values (7601, '311A', '3.1.1', 'VENDAS', '03', 1, 3), "
        "(7602, '311B', '3.1.1', 'VENDAS', '03', 1, 3), (7603, '311Z', '3.1.1', 'VENDAS', '03', 1, 4), "
        // company 1 lists company 3 as its branch in the demo
        "(7604, '312X', '3.1.2', 'SERVICOS', '03', 1, 1); "
        // 3001 names its printer; 3002 (series ECF1) has two printers of its series with a Z
        // reduction that day and one of another day; 3003 (series ECF1) none on its day.
        "update tresk_mat.nota_saida set sequencial_pdv = 2 where sequencial_nota_saida = 3001; "
        "update tresk_mat.nota_saida set serie = 'ECF1' where sequencial_nota_saida in (3002, 3003); "
        "insert into tresk_fin.pdv (sequencial_pdv, codigo_pdv, serie_nota) values (9, '009', 'ECF1'); "
        "insert into tresk_fis.reducao_z (id_reducao_z, sequencial_pdv, codigo_empresa, data) values "
        "(9101, 9, 3, date '2025-03-05'), (9102, 1, 3, date '2025-03-05'), (9103, 9, 3, date '2025-03-06')"));
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        const struct {
            qint64 item;
            const char* ecf;
            const char* conta;
        } casos[] = {{30011, "002", "311B"}, {30012, "002", ""}, {30021, "001", "312X"}, {30031, "", ""}};
        for (const auto& c : casos) {
            EXPECT_EQ(valor(d.cxGrid1, c.item, "ECF"), QLatin1String(c.ecf)) << c.item;
            EXPECT_EQ(valor(d.cxGrid1, c.item, "CONTA_CONTABIL"), QLatin1String(c.conta)) << c.item;
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The exit grid's bulk change: the adjustment code of the marked rows.
void codigoDasSaidasMarcadas(TF_ApuracaoIcmsIPIDetalhe& d, const QString& codigo)
{
    janelastest::quandoModal([&](QWidget* w) {
        auto* b = qobject_cast<fiscal::TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito*>(w);
        ASSERT_NE(b, nullptr);
        b->ckbCodAjusteDocFiscal->click();
        b->Edt_CodigoAjuste->setText(codigo);
        b->B_Grava->click();
    });
    d.SpdB_CreditoPresumido_Debito->click();
}

void mostraResumos(TF_ApuracaoIcmsIPIDetalhe& d)
{
    d.pgDebitos->setCurrentWidget(d.TabS_ResumoSaidas);
    d.PageControlEntradas->setCurrentWidget(d.TabS_ResumoEntradas);
}

// The "Resumo" tabs sum the month's items by CFOP and by state, to the item grids' totals.
TEST_F(Grades, TheSummariesSumTheItemsByCfopAndByState)
{
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        const auto porChave = [&](const char* view, const char* data, const char* chave) {
            db::Query q(*admin, QStringLiteral("select %1, sum(valor_contabil), sum(valor_icms) from tresk_fis.%2 "
                                               "where codigo_empresa = 3 and %3 between '2025-03-01' and '2025-03-31' "
                                               "group by 1 order by 1")
                                    .arg(QLatin1String(chave), QLatin1String(view), QLatin1String(data)));
            q.open();
            QStringList out;
            for (q.first(); !q.eof(); q.next())
                out << q.field(0).asString() + u'|' + q.field(1).asString() + u'|' + q.field(2).asString();
            return out;
        };
        const auto linhas = [](db::Query* q, const char* chave) {
            QStringList out;
            for (q->first(); !q->eof(); q->next())
                out << (*q)[QString::fromLatin1(chave)].asString() + u'|' + (*q)[QStringLiteral("VALOR_CONTABIL")].asString()
                           + u'|' + (*q)[QStringLiteral("VALOR_ICMS")].asString();
            return out;
        };
        // Each is a pass over the month: read when its tab is shown, not before.
        EXPECT_FALSE(d.Q_CFOP_SAIDA->active());
        EXPECT_FALSE(d.Q_UF_ENTRADA->active());
        mostraResumos(d);
        EXPECT_EQ(linhas(d.Q_CFOP_SAIDA, "CFOP"), porChave("v_nota_saida_icms", "data_emissao", "cfop"));
        EXPECT_EQ(linhas(d.Q_UF_SAIDA, "UF"), porChave("v_nota_saida_icms", "data_emissao", "uf"));
        EXPECT_EQ(linhas(d.Q_CFOP_ENTRADA, "CFOP"), porChave("v_nota_entrada_icms", "data_saida_entrada", "cfop"));
        EXPECT_EQ(linhas(d.Q_UF_ENTRADA, "UF"), porChave("v_nota_entrada_icms", "data_saida_entrada", "uf"));
        EXPECT_GT(d.cxGrid2->rowCount(), 1);
        EXPECT_EQ(footer(d.cxGrid2, "VALOR_CONTABIL"), QStringLiteral("2.896,50"));
        EXPECT_EQ(footer(d.cxGrid3, "VALOR_ICMS"), QStringLiteral("312,90"));
        EXPECT_EQ(footer(d.cxGrid6, "VALOR_CONTABIL"), QStringLiteral("4.897,00"));
        EXPECT_EQ(footer(d.cxGrid5, "VALOR_CONTABIL"), QStringLiteral("4.897,00"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// An NFC-e sold at the counter has no participant and so no state of its own: the summary by
// state puts it in the company's state (Mato Grosso do Sul), never on a row without a state.
TEST_F(Grades, AConsumerSaleWithoutParticipantCountsInTheCompanysState)
{
    struct Venda {
        Venda()
        {
            fiscaltest::adminExec(QStringLiteral(
                "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
                "id_modelo_documento_efd, especie, serie, numero_documento, data_emissao, data_saida_entrada, situacao, "
                "categoria) values (930901, 3, 1, 0, 5, 'NFCE', '1', 930901, date '2025-03-15', date '2025-03-15', "
                "'A', 2); "
                "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_natureza_operacao, "
                "quantidade, valor_unitario, total_item, cst_icms, base_calculo_icms, aliquota_icms, valor_icms) "
                "values (9309011, 930901, 1, 5102, 1, 55, 55, 0, 55, 17, 9.35)"));
        }
        ~Venda()
        {
            fiscaltest::adminExec(QStringLiteral("delete from tresk_nfe.item_nota where id_nota_fiscal = 930901; "
                                                 "delete from tresk_nfe.nota_fiscal where id_nota_fiscal = 930901"));
        }
    } venda;
    const QString msAntes = stored(QStringLiteral(
        "select sum(valor_contabil) from tresk_fis.v_nota_saida_icms where codigo_empresa = 3 and uf = 'MS' "
        "and data_emissao between '2025-03-01' and '2025-03-31'"));
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        mostraResumos(d);
        QStringList estados;
        double ms = 0;
        for (d.Q_UF_SAIDA->first(); !d.Q_UF_SAIDA->eof(); d.Q_UF_SAIDA->next()) {
            const QString uf = (*d.Q_UF_SAIDA)[QStringLiteral("UF")].asString();
            estados << uf;
            if (uf == QLatin1String("MS"))
                ms = (*d.Q_UF_SAIDA)[QStringLiteral("VALOR_CONTABIL")].asFloat();
        }
        EXPECT_FALSE(estados.contains(QString())) << estados.join(u',').toStdString();
        EXPECT_DOUBLE_EQ(ms, msAntes.toDouble() + 55);
        EXPECT_EQ(footer(d.cxGrid3, "VALOR_CONTABIL"), QStringLiteral("2.951,50"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Grades, CompaniesOfTheSameRegistrationAreListedTogether)
{
    // Companies 1 and 2 share CNPJ and state registration.
    periodoDoMes(9001, 1, QDate(2025, 1, 1));
    abreLista(1);
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        const int saidas = count(QStringLiteral("select count(*) from tresk_fis.v_nota_saida_icms where "
                                                "codigo_empresa in (1, 2) and data_emissao between '2025-01-01' "
                                                "and '2025-01-31'"));
        const int entradas = count(QStringLiteral("select count(*) from tresk_fis.v_nota_entrada_icms where "
                                                  "codigo_empresa in (1, 2) and data_saida_entrada between "
                                                  "'2025-01-01' and '2025-01-31'"));
        EXPECT_GT(count(QStringLiteral("select count(*) from tresk_fis.v_nota_saida_icms where codigo_empresa = 2 "
                                       "and data_emissao between '2025-01-01' and '2025-01-31'")),
                  0);
        EXPECT_EQ(d.cxGrid1->rowCount(), saidas);
        EXPECT_EQ(d.cxGrid4->rowCount(), entradas);
    });
}

TEST_F(Grades, TheReversalColumnShowsWhenSomeItemHasOne)
{
    fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set gera_estorno_debito_indevido = 1, "
                                         "valor_estorno_debito_indevido = 12.5 where id_item_nota = 30021"));
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        const int c = d.cxGrid1->findColumn(QStringLiteral("VALOR_ESTORNO_DEBITO_INDEVIDO"));
        EXPECT_TRUE(d.cxGrid1->column(c).visible);
        EXPECT_EQ(footer(d.cxGrid1, "VALOR_ESTORNO_DEBITO_INDEVIDO"), QStringLiteral("12,50"));
    });
    fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set valor_estorno_debito_indevido = null "
                                         "where id_item_nota = 30021"));
}

TEST_F(Grades, ACodeEditIsWrittenIntoTheItemTableOfItsModule)
{
    struct Caso {
        bool saida;
        qint64 item;
        const char* tabela;
    };
    const Caso casos[] = {
        {true, 30011, "tresk_ven.item_saida_produto"},  // product sold
        {true, 30101, "tresk_mat.item_nota_servico"},   // service
        {false, 31011, "tresk_mat.item_entrada"},       // purchase
    };
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.item);
            // The code columns are unlocked when their page is shown.
            d.PageControl1->setCurrentWidget(c.saida ? d.TabSheet2 : d.TabSheet3);
            grid::DbGrid* g = c.saida ? d.cxGrid1 : d.cxGrid4;
            // One credit column changed: all three credit columns are written.
            digitaCelula(g, c.item, "COD_AJUSTE_CREDITO_PRESUMIDO", QStringLiteral("MS10000001"));
            EXPECT_EQ(codigos(c.tabela, c.item), QStringLiteral("MS10000001|<null>|<null>|<null>"));
            digitaCelula(g, c.item, "ID_HISTORICO_CRED_PRESUMIDO", QStringLiteral("6"));
            EXPECT_EQ(valor(g, c.item, "DESCRICAO_HIST_CRED_PRESUMIDO"),
                      QStringLiteral("CRÉDITO PRESUMIDO - PRODUTOS ALIMENTÍCIOS"));
            digitaCelula(g, c.item, "COD_AJUSTE_PRESUMIDO_APURACAO", QStringLiteral("MS020001"));
            EXPECT_EQ(codigos(c.tabela, c.item), QStringLiteral("MS10000001|6|MS020001|<null>"));
            // The fiscal item reflects it.
            EXPECT_EQ(stored(QStringLiteral("select cod_ajuste_presumido_apuracao from tresk_nfe.item_nota "
                                            "where id_item_nota = %1")
                                 .arg(c.item)),
                      QStringLiteral("MS020001"));
            // Only the relief code changed: the credit columns are not written (a value put
            // into the table behind the grid's back stays).
            fiscaltest::adminExec(QStringLiteral("update %1 set cod_ajuste_credito_presumido = 'OUTRO' "
                                                 "where id_item_nota = %2")
                                      .arg(QLatin1String(c.tabela))
                                      .arg(c.item));
            digitaCelula(g, c.item, "COD_AJUSTE_ICMS_DESONERADO", QStringLiteral("MS000001"));
            EXPECT_EQ(codigos(c.tabela, c.item), QStringLiteral("OUTRO|6|MS020001|MS000001"));
            // Cleared codes and history are written as NULL.
            digitaCelula(g, c.item, "COD_AJUSTE_PRESUMIDO_APURACAO", QString());
            digitaCelula(g, c.item, "ID_HISTORICO_CRED_PRESUMIDO", QString());
            digitaCelula(g, c.item, "COD_AJUSTE_ICMS_DESONERADO", QString());
            // With no row marked a code edit reads no row again: the row writes back its own
            // credit columns, as it shows them.
            EXPECT_EQ(codigos(c.tabela, c.item), QStringLiteral("MS10000001|<null>|<null>|<null>"));
            EXPECT_EQ(valor(g, c.item, "DESCRICAO_HIST_CRED_PRESUMIDO"), QString());
        }
        EXPECT_FALSE(d.vAtualizaCreditoPresumidoManual);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Grades, AnUnknownHistoryIsRefused)
{
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        digitaCelula(d.cxGrid1, 30011, "ID_HISTORICO_CRED_PRESUMIDO", QStringLiteral("6"));
        digitaCelula(d.cxGrid1, 30011, "ID_HISTORICO_CRED_PRESUMIDO", QStringLiteral("999"));
        EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Código Histórico 999 inválido ou não cadastrado.")});
        d.Q_NotaSaidaICMS->cancel();
        EXPECT_EQ(valor(d.cxGrid1, 30011, "ID_HISTORICO_CRED_PRESUMIDO"), QStringLiteral("6"));
        EXPECT_EQ(codigos("tresk_ven.item_saida_produto", 30011), QStringLiteral("<null>|6|<null>|<null>"));
    });
}

TEST_F(Grades, TheHistorySearchFillsTheHistoryAndWritesIt)
{
    QStringList colunas;
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet3);
        grid::DbGrid* g = d.cxGrid4;
        ASSERT_GE(linhaDoItem(g, 31021), 0);
        g->setCurrentColumn(g->findColumn(QStringLiteral("ID_HISTORICO_CRED_PRESUMIDO")));
        janelastest::quandoModal([&](QWidget* w) {
            auto* busca = qobject_cast<fiscal::TF_PesquisaGlobal5*>(w);
            ASSERT_NE(busca, nullptr);
            db::Query& q = busca->Query();
            for (int i = 0; i < q.fieldCount(); ++i)
                colunas << q.field(i).fieldName();
            busca->Word_Search->setText(QStringLiteral("CRÉDITO PRESUMIDO - PRODUTOS"));
            busca->B_Localiza->click(); // one row: chosen at once
        });
        g->view()->setFocus();
        QTest::keyClick(g->view(), Qt::Key_F3);
        EXPECT_EQ(valor(g, 31021, "ID_HISTORICO_CRED_PRESUMIDO"), QStringLiteral("6"));
        EXPECT_EQ(valor(g, 31021, "DESCRICAO_HIST_CRED_PRESUMIDO"),
                  QStringLiteral("CRÉDITO PRESUMIDO - PRODUTOS ALIMENTÍCIOS"));
        g->model()->submit();
        EXPECT_EQ(codigos("tresk_mat.item_entrada", 31021), QStringLiteral("<null>|6|<null>|<null>"));
    });
    EXPECT_EQ(colunas, (QStringList{"Código Histórico", "Descrição", "Código SubItem", "Tipo", "Estorno",
                                    "Fundamentação Legal"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Grades, ACodeEditRefreshesAndUnmarksTheMarkedRows)
{
    // 30021 checked by a clerk before: the code change unmarks it and keeps its check stamps.
    fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set conferido_icms = 1, usuario_conferido_icms = "
                                         "'OUTRO', data_conferido_icms = timestamp '2025-04-01 08:00' "
                                         "where id_item_nota = 30021"));
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        marcaLinha(g, 30021, true);
        marcaLinha(g, 30031, true);
        // What another module has meanwhile put on item 30021.
        fiscaltest::adminExec(QStringLiteral(
            "update tresk_nfe.item_nota set cod_ajuste_credito_presumido = 'MS20000002', "
            "id_historico_cred_presumido = 6, aliquota_credito_presumido = 2, valor_credito_presumido = 20, "
            "base_credito_presumido = 1000 where id_item_nota = 30021"));
        digitaCelula(g, 30011, "COD_AJUSTE_CREDITO_PRESUMIDO", QStringLiteral("MS10000001"));
        EXPECT_EQ(valor(g, 30021, "SELECIONADO"), QStringLiteral("0"));
        EXPECT_EQ(valor(g, 30031, "SELECIONADO"), QStringLiteral("0"));
        EXPECT_EQ(valor(g, 30021, "COD_AJUSTE_CREDITO_PRESUMIDO"), QStringLiteral("MS20000002"));
        EXPECT_EQ(valor(g, 30021, "ID_HISTORICO_CRED_PRESUMIDO"), QStringLiteral("6"));
        EXPECT_EQ(numero(g, 30021, "VALOR_CREDITO_PRESUMIDO"), 20.0);
        EXPECT_EQ(numero(g, 30021, "BASE_CREDITO_PRESUMIDO"), 1000.0);
        EXPECT_EQ(valor(g, 30021, "DESCRICAO_HIST_CRED_PRESUMIDO"),
                  QStringLiteral("CRÉDITO PRESUMIDO - PRODUTOS ALIMENTÍCIOS"));
        EXPECT_EQ(valor(g, 30031, "COD_AJUSTE_CREDITO_PRESUMIDO"), QString());
        // With no row marked nothing else changes: a row not marked is not read again.
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set cod_ajuste_credito_presumido = 'X' "
                                             "where id_item_nota = 30041"));
        digitaCelula(g, 30011, "COD_AJUSTE_CREDITO_PRESUMIDO", QStringLiteral("MS10000002"));
        EXPECT_EQ(valor(g, 30041, "SELECIONADO"), QStringLiteral("0"));
        EXPECT_EQ(valor(g, 30041, "COD_AJUSTE_CREDITO_PRESUMIDO"), QString());
        EXPECT_EQ(stored(QStringLiteral("select string_agg(id_item_nota || ' ' || usuario_conferido_icms || ' ' || "
                                        "data_conferido_icms, ',') from tresk_nfe.item_nota "
                                        "where id_item_nota between 30011 and 30111 and conferido_icms <> 0")),
                  QStringLiteral("30021 OUTRO 2025-04-01 08:00:00"));
        // The entry grid is not touched by an exit edit.
        EXPECT_EQ(stored(QStringLiteral("select cod_ajuste_credito_presumido from tresk_ven.item_saida_produto "
                                        "where id_item_nota = 30011")),
                  QStringLiteral("MS10000002"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A tick is the clerk's own mark: the check flag and its stamps stay as they are. "Marcar todas",
// "Desmarcar todas" and "Inverter" set the mark and the check flag (with its stamps) together, of
// the rows whose mark they change.
TEST_F(Grades, ATickMarksAloneAndTheButtonsWriteTheCheckFlagToo)
{
    // 31011 checked by another clerk before the window opens.
    fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set conferido_icms = 1, usuario_conferido_icms = "
                                         "'OUTRO', data_conferido_icms = timestamp '2025-04-01 08:00' "
                                         "where id_item_nota = 31011"));
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        grid::DbGrid* g = d.cxGrid4;
        const int sel = g->findColumn(QStringLiteral("SELECIONADO"));
        const QString conferidos = QStringLiteral(
            "select count(*) from tresk_nfe.item_nota where id_item_nota between 31011 and 31071 "
            "and conferido_icms = 1 and usuario_conferido_icms is not null and data_conferido_icms is not null");
        const QString limpos = QStringLiteral(
            "select count(*) from tresk_nfe.item_nota where id_item_nota between 31011 and 31071 "
            "and conferido_icms = 0 and usuario_conferido_icms is null and data_conferido_icms is null");
        const QString carimbo = QStringLiteral("select conferido_icms || ' ' || usuario_conferido_icms || ' ' || "
                                               "data_conferido_icms from tresk_nfe.item_nota where id_item_nota = 31011");
        const QString carimboAntigo = QStringLiteral("1 OUTRO 2025-04-01 08:00:00");
        // The check flag shows as no mark.
        EXPECT_EQ(valor(g, 31011, "SELECIONADO"), QStringLiteral("0"));
        EXPECT_EQ(valor(g, 31011, "CONFERIDO_ICMS"), QStringLiteral("1"));
        // Ticks: the marks change, the flags do not.
        marcaLinha(g, 31011, true);
        marcaLinha(g, 31021, true);
        EXPECT_EQ(count(conferidos), 1);
        EXPECT_EQ(count(limpos), 7);
        marcaLinha(g, 31011, false);
        EXPECT_EQ(stored(carimbo), carimboAntigo);
        marcaLinha(g, 31011, true);
        // A row already marked is left alone by "Marcar todas": 31021 keeps no flag, 31011 its stamps.
        d.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
        EXPECT_EQ(count(conferidos), 7);
        EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_nfe.item_nota where id_item_nota = 31021 "
                                       "and conferido_icms = 0 and usuario_conferido_icms is null")),
                  1);
        EXPECT_EQ(stored(carimbo), carimboAntigo);
        for (int i = 0; i < g->rowCount(); ++i)
            EXPECT_TRUE(g->isChecked(i, sel));
        // "Inverter": every row unmarked, every flag 0.
        d.findChild<QToolButton*>(QStringLiteral("SpeedButton5"))->click();
        EXPECT_EQ(count(limpos), 8);
        for (int i = 0; i < g->rowCount(); ++i)
            EXPECT_FALSE(g->isChecked(i, sel));
        d.findChild<QToolButton*>(QStringLiteral("SpeedButton5"))->click();
        EXPECT_EQ(count(conferidos), 8);
        EXPECT_EQ(valor(g, 31021, "CONFERIDO_ICMS"), QStringLiteral("1"));
        d.findChild<QToolButton*>(QStringLiteral("SpeedButton4"))->click();
        EXPECT_EQ(count(limpos), 8);
        EXPECT_EQ(valor(g, 31021, "SELECIONADO"), QStringLiteral("0"));
        EXPECT_FALSE(d.pnlAguarde->isVisible());
        EXPECT_EQ(d.lblTotal->text(), QStringLiteral("8"));
        EXPECT_EQ(d.lblAtual->text(), QStringLiteral("8"));
        // The exit buttons work on the exit grid.
        d.findChild<QToolButton*>(QStringLiteral("b_SelecionarTodosEtqOV"))->click();
        EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_nfe.item_nota where id_item_nota between 30011 "
                                       "and 30111 and conferido_icms = 1")),
                  13);
        EXPECT_EQ(count(limpos), 8);
        EXPECT_EQ(valor(g, 31021, "SELECIONADO"), QStringLiteral("0"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The clerk narrows the exit grid to the sales in Mato Grosso do Sul: marking, unmarking and
// inverting, the refresh after a code edit and the bulk change all pass by the rows of other
// states, of which one (30021, São Paulo) was marked before the filter.
TEST_F(Grades, AFilteredGridWorksOnTheRowsShownOnly)
{
    const QString conferidos = QStringLiteral(
        "select string_agg(id_item_nota::text, ',' order by id_item_nota) from tresk_nfe.item_nota "
        "where id_item_nota between 30011 and 30111 and conferido_icms = 1");
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        marcaLinha(g, 30021, true);
        g->setFilter(g->findColumn(QStringLiteral("UF")), {QStringLiteral("MS")});
        ASSERT_EQ(g->rowCount(), 10);
        EXPECT_EQ(linhaDoItem(g, 30021), -1);

        d.findChild<QToolButton*>(QStringLiteral("b_SelecionarTodosEtqOV"))->click();
        EXPECT_EQ(d.lblTotal->text(), QStringLiteral("10"));
        // 30021, hidden, keeps the mark it had (a tick: no flag).
        EXPECT_EQ(stored(conferidos), QStringLiteral("30011,30012,30051,30061,30071,30081,30082,30091,30101,30111"));
        EXPECT_EQ(valor(g, 30021, "SELECIONADO"), QStringLiteral("1"));
        d.findChild<QToolButton*>(QStringLiteral("b_InverterSelecaoEtqOV"))->click();
        EXPECT_EQ(stored(conferidos), QString());
        EXPECT_EQ(valor(g, 30021, "SELECIONADO"), QStringLiteral("1"));
        EXPECT_EQ(valor(g, 30031, "SELECIONADO"), QStringLiteral("0"));
        EXPECT_EQ(valor(g, 30011, "SELECIONADO"), QStringLiteral("0"));
        d.findChild<QToolButton*>(QStringLiteral("b_SelecionarTodosEtqOV"))->click();
        d.findChild<QToolButton*>(QStringLiteral("b_DesmarcarTodosEtqOv"))->click();
        EXPECT_EQ(stored(conferidos), QString());
        EXPECT_EQ(valor(g, 30021, "SELECIONADO"), QStringLiteral("1"));

        // The refresh after a code edit reads back the marked rows shown, not the hidden one.
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set cod_ajuste_credito_presumido = "
                                             "'MS20000002' where id_item_nota in (30011, 30021)"));
        marcaLinha(g, 30011, true);
        digitaCelula(g, 30051, "COD_AJUSTE_CREDITO_PRESUMIDO", QStringLiteral("MS10000001"));
        EXPECT_EQ(valor(g, 30011, "SELECIONADO"), QStringLiteral("0"));
        EXPECT_EQ(valor(g, 30011, "COD_AJUSTE_CREDITO_PRESUMIDO"), QStringLiteral("MS20000002"));
        EXPECT_EQ(valor(g, 30021, "SELECIONADO"), QStringLiteral("1"));
        EXPECT_EQ(stored(conferidos), QString());

        // The bulk change sends and refreshes the marked rows shown only: those "Marcar todas"
        // marked, whose check flags stay.
        d.findChild<QToolButton*>(QStringLiteral("b_SelecionarTodosEtqOV"))->click();
        const QString mostradas = QStringLiteral("30011,30012,30051,30061,30071,30081,30082,30091,30101,30111");
        EXPECT_EQ(stored(conferidos), mostradas);
        codigoDasSaidasMarcadas(d, QStringLiteral("MS10000009"));
        EXPECT_EQ(codigos("tresk_ven.item_saida_produto", 30061), QStringLiteral("MS10000009|<null>|<null>|<null>"));
        EXPECT_EQ(codigos("tresk_ven.item_saida_produto", 30021), QStringLiteral("<null>|<null>|<null>|<null>"));
        EXPECT_EQ(valor(g, 30061, "SELECIONADO"), QStringLiteral("0"));
        EXPECT_EQ(valor(g, 30061, "COD_AJUSTE_CREDITO_PRESUMIDO"), QStringLiteral("MS10000009"));
        EXPECT_EQ(linhasMarcadas(g).join(u','), QString());
        EXPECT_EQ(valor(g, 30021, "SELECIONADO"), QStringLiteral("1"));
        EXPECT_EQ(stored(conferidos), mostradas);

        g->clearFilter();
        EXPECT_EQ(g->rowCount(), 13);
    });
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A filter belongs to the period it was set on: after the clerk narrows March to Mato Grosso do
// Sul, February (13 of its 25 exit items are of that state) opens whole, and "Marcar todas"
// marks every one of its rows. Reading March again later keeps a filter set on it.
TEST_F(Grades, AnotherPeriodOpensWithoutTheFilterOfTheLast)
{
    periodoDoMes(9002, 3, QDate(2025, 2, 1));
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        d.cxGrid1->setFilter(d.cxGrid1->findColumn(QStringLiteral("UF")), {QStringLiteral("MS")});
        ASSERT_EQ(d.cxGrid1->rowCount(), 10);
        d.cxGrid1->dataSet()->refresh();
        EXPECT_EQ(d.cxGrid1->rowCount(), 10) << "a refresh of the same period keeps the filter";
    });
    altera(9002, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        EXPECT_FALSE(g->isFiltered());
        ASSERT_EQ(g->rowCount(), 25);
        d.findChild<QToolButton*>(QStringLiteral("b_SelecionarTodosEtqOV"))->click();
        EXPECT_EQ(d.lblTotal->text(), QStringLiteral("25"));
        QStringList itens;
        db::Query* q = g->dataSet();
        for (q->first(); !q->eof(); q->next()) {
            EXPECT_EQ(q->fieldByName(QStringLiteral("SELECIONADO")).asString(), QStringLiteral("1"));
            itens << q->fieldByName(QStringLiteral("ID_ITEM_NOTA")).asString();
        }
        EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_nfe.item_nota where conferido_icms = 1 and "
                                       "id_item_nota in (%1)")
                            .arg(itens.join(u','))),
                  25);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Grades, AClosedPeriodLocksTheCodesButNotTheMarks)
{
    naGrade(
        [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            for (bool saidas : {true, false}) {
                d.PageControl1->setCurrentWidget(saidas ? d.TabSheet2 : d.TabSheet3);
                grid::DbGrid* g = saidas ? d.cxGrid1 : d.cxGrid4;
                for (const char* campo : {"COD_AJUSTE_CREDITO_PRESUMIDO", "COD_AJUSTE_PRESUMIDO_APURACAO",
                                          "ID_HISTORICO_CRED_PRESUMIDO", "DESCRICAO_HIST_CRED_PRESUMIDO",
                                          "COD_AJUSTE_ICMS_DESONERADO"})
                {
                    const int c = g->findColumn(QString::fromLatin1(campo));
                    EXPECT_FALSE(g->model()->isEditable(c)) << campo;
                    // locked codes look like the "Valor" column
                    EXPECT_EQ(g->columns()[static_cast<size_t>(c)].background,
                              g->columns()[static_cast<size_t>(g->findColumn(QStringLiteral("VALOR_CREDITO_PRESUMIDO")))].background)
                        << campo;
                }
                EXPECT_TRUE(g->model()->isEditable(g->findColumn(QStringLiteral("SELECIONADO"))));
                EXPECT_FALSE(g->model()->isEditable(g->findColumn(QStringLiteral("VALOR_CONTABIL"))));
                EXPECT_FALSE((saidas ? d.SpdB_CreditoPresumido_Debito : d.SpdB_CreditoPresumido_Credito)->isEnabled());
            }
            d.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
            EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_nfe.item_nota where id_item_nota between "
                                           "31011 and 31071 and conferido_icms = 1")),
                      8);
        },
        true);
}

TEST_F(Grades, AnOpenPeriodUnlocksTheCodes)
{
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet3);
        grid::DbGrid* g = d.cxGrid4;
        EXPECT_TRUE(g->model()->isEditable(g->findColumn(QStringLiteral("COD_AJUSTE_ICMS_DESONERADO"))));
        EXPECT_FALSE(g->model()->isEditable(g->findColumn(QStringLiteral("BASE_CREDITO_PRESUMIDO"))));
        // Editable codes in pale yellow, the rest as they were.
        for (const char* campo : {"COD_AJUSTE_CREDITO_PRESUMIDO", "COD_AJUSTE_PRESUMIDO_APURACAO",
                                  "ID_HISTORICO_CRED_PRESUMIDO", "DESCRICAO_HIST_CRED_PRESUMIDO",
                                  "COD_AJUSTE_ICMS_DESONERADO"})
            EXPECT_EQ(g->model()->index(0, g->findColumn(QString::fromLatin1(campo))).data(Qt::BackgroundRole).value<QBrush>().color(),
                      QColor(255, 255, 202))
                << campo;
        EXPECT_FALSE(g->model()->index(0, g->findColumn(QStringLiteral("VALOR_CREDITO_PRESUMIDO"))).data(Qt::BackgroundRole).isValid());
        EXPECT_TRUE(d.SpdB_CreditoPresumido_Credito->isEnabled());
    });
}

TEST_F(Grades, ExportingAnEmptyGridDoesNothing)
{
    naGrade(
        [&](TF_ApuracaoIcmsIPIDetalhe& d) {
            EXPECT_EQ(d.cxGrid1->rowCount(), 0);
            for (const char* botao : {"btnExportaExcel", "SpeedButton6", "SpeedButton1", "SpeedButton2",
                                      "SpeedButton7", "SpeedButton8", "SpeedButton9", "SpeedButton11",
                                      "SpeedButton13"})
                d.findChild<QToolButton*>(QString::fromLatin1(botao))->click();
            EXPECT_TRUE(rec.shown.empty());
        },
        false, QDate(2031, 1, 1));
}

using Bulk = fiscal::TF_ApuracaoIcmsIPIDetalheAlteraHistoricoCreditoPresumito;

TEST_F(Grades, BulkChangeNeedsMarkedItems)
{
    bool abriu = false;
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        janelastest::quandoModal([&](QWidget* w) { abriu = qobject_cast<Bulk*>(w) != nullptr; }, 300);
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        d.SpdB_CreditoPresumido_Debito->click();
        d.PageControl1->setCurrentWidget(d.TabSheet3);
        d.SpdB_CreditoPresumido_Credito->click();
        QTest::qWait(400);
    });
    EXPECT_FALSE(abriu);
    EXPECT_EQ(rec.texts(), (QStringList{QStringLiteral("Não foi selecionado Notas Saídas."),
                                        QStringLiteral("Não foi selecionado Notas Entradas.")}));
}

TEST_F(Grades, BulkChangeWritesTheTickedColumnsAndRefreshesTheMarkedRows)
{
    QString tipo;
    bool baseTravada = false, baseMarcada = false;
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        marcaLinha(g, 30011, true);
        marcaLinha(g, 30101, true);
        // A relief code put behind the grid's back: the refresh leaves the column alone.
        fiscaltest::adminExec(QStringLiteral("update tresk_ven.item_saida_produto set cod_ajuste_icms_desonerado = "
                                             "'D1', cod_ajuste_presumido_apuracao = 'AP1' where id_item_nota = 30011"));
        janelastest::quandoModal([&](QWidget* w) {
            auto* b = qobject_cast<Bulk*>(w);
            ASSERT_NE(b, nullptr);
            tipo = b->V_TipoNota;
            b->ckbCodAjusteDocFiscal->click();
            b->Edt_CodigoAjuste->setText(QStringLiteral("MS10000009"));
            b->ckbHistorico->click();
            b->Edt_Historico->setText(QStringLiteral("6"));
            b->ckbAliquota->click();
            b->Edt_Aliquota->setText(QStringLiteral("2,5"));
            baseMarcada = b->ckbAtualizaBaseCalculo->isChecked();
            baseTravada = !b->ckbAtualizaBaseCalculo->isEnabled();
            b->B_Grava->click();
        });
        d.SpdB_CreditoPresumido_Debito->click();
        EXPECT_EQ(count(QStringLiteral("select count(*) from tresk.clausula_in where chave = 99")), 0)
            << "another session sees none of this session's list";
        // Only the ticked columns change; base and value are recomputed with the new rate.
        EXPECT_EQ(codigos("tresk_ven.item_saida_produto", 30011), QStringLiteral("MS10000009|6|AP1|D1"));
        EXPECT_EQ(codigos("tresk_mat.item_nota_servico", 30101), QStringLiteral("MS10000009|6|<null>|<null>"));
        EXPECT_EQ(stored(QStringLiteral("select aliquota_credito_presumido::float8 || '|' || "
                                        "base_credito_presumido::float8 || '|' || valor_credito_presumido::float8 "
                                        "from tresk_nfe.item_nota where id_item_nota = 30011")),
                  QStringLiteral("2.5|250|6.25"));
        // The marked rows show what was stored and are unmarked; the others are untouched.
        for (qint64 item : {30011, 30101}) {
            SCOPED_TRACE(item);
            EXPECT_EQ(valor(g, item, "SELECIONADO"), QStringLiteral("0"));
            EXPECT_EQ(valor(g, item, "COD_AJUSTE_CREDITO_PRESUMIDO"), QStringLiteral("MS10000009"));
            EXPECT_EQ(valor(g, item, "ID_HISTORICO_CRED_PRESUMIDO"), QStringLiteral("6"));
            EXPECT_EQ(numero(g, item, "ALIQUOTA_CREDITO_PRESUMIDO"), 2.5);
            EXPECT_EQ(valor(g, item, "DESCRICAO_HIST_CRED_PRESUMIDO"),
                      QStringLiteral("CRÉDITO PRESUMIDO - PRODUTOS ALIMENTÍCIOS"));
        }
        EXPECT_EQ(numero(g, 30011, "BASE_CREDITO_PRESUMIDO"), 250.0);
        EXPECT_EQ(numero(g, 30011, "VALOR_CREDITO_PRESUMIDO"), 6.25);
        // The relief code is left as it was stored.
        EXPECT_EQ(valor(g, 30011, "COD_AJUSTE_ICMS_DESONERADO"), QStringLiteral("D1"));
        EXPECT_EQ(codigos("tresk_ven.item_saida_produto", 30011), QStringLiteral("MS10000009|6|AP1|D1"));
        EXPECT_EQ(valor(g, 30021, "COD_AJUSTE_CREDITO_PRESUMIDO"), QString());
        EXPECT_EQ(codigos("tresk_ven.item_saida_produto", 30021), QStringLiteral("<null>|<null>|<null>|<null>"));
    });
    EXPECT_EQ(tipo, QStringLiteral("S"));
    EXPECT_TRUE(baseMarcada);
    EXPECT_TRUE(baseTravada);
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The window read the month open; another session closed it before the bulk change was saved:
// the change is refused with the reason, no item changes and the window shows the month closed.
TEST_F(Grades, BulkChangeOfAMonthAnotherSessionClosedChangesNothing)
{
    QStringList erros;
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        marcaLinha(d.cxGrid1, 30011, true);
        janelastest::quandoModal([&](QWidget* w) {
            auto* b = qobject_cast<Bulk*>(w);
            ASSERT_NE(b, nullptr);
            b->ckbCodAjusteDocFiscal->click();
            b->Edt_CodigoAjuste->setText(QStringLiteral("MS10000009"));
            fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms set usuario_fechamento = 'CLERK1', "
                                                 "data_fechamento = localtimestamp(0) where id_apuracao_icms = 9001"));
            b->B_Grava->click();
            erros = errors;
        });
        d.SpdB_CreditoPresumido_Debito->click();
        EXPECT_EQ(d.btnReabrir->text(), QStringLiteral("Reabrir"));
    });
    EXPECT_EQ(erros, QStringList{QStringLiteral(
                         "Atenção! A apuração deste período foi fechada por outro usuário. A tela foi atualizada com "
                         "o período como está gravado. Por favor, verifique e tente novamente.")});
    EXPECT_EQ(codigos("tresk_ven.item_saida_produto", 30011), QStringLiteral("<null>|<null>|<null>|<null>"));
}

TEST_F(Grades, BulkChangeAsksBeforeClearingAndRefusesNoOption)
{
    bool aberta = false, baseLivre = false;
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet3);
        marcaLinha(d.cxGrid4, 31011, true);
        janelastest::quandoModal([&](QWidget* w) {
            auto* b = qobject_cast<Bulk*>(w);
            ASSERT_NE(b, nullptr);
            // No option ticked.
            b->B_Grava->click();
            // An empty rate asks; No changes nothing and keeps the window.
            b->ckbAliquota->click();
            rec.answers = {dialogs::No};
            b->B_Grava->click();
            aberta = b->isVisible();
            // Unticking the rate unlocks the base option again.
            b->ckbAliquota->click();
            baseLivre = b->ckbAtualizaBaseCalculo->isEnabled() && !b->ckbAtualizaBaseCalculo->isChecked();
            // An unknown history is refused on save.
            b->ckbHistorico->click();
            b->Edt_Historico->setText(QStringLiteral("999"));
            b->B_Grava->click();
        });
        d.SpdB_CreditoPresumido_Credito->click();
        EXPECT_EQ(valor(d.cxGrid4, 31011, "SELECIONADO"), QStringLiteral("1"));
    });
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(baseLivre);
    EXPECT_EQ(rec.texts(),
              (QStringList{QStringLiteral("Atenção! Nenhuma opção foi marcada. Por favor verifique!"),
                           QStringLiteral("Deseja mesmo limpar o campo \"Alíquota\" do Credito Presumido ou "
                                          "Outorgado para as linhas selecionadas?"),
                           QStringLiteral("Código Histórico 999 inválido ou não cadastrado.")}));
    EXPECT_EQ(codigos("tresk_mat.item_entrada", 31011), QStringLiteral("<null>|<null>|<null>|<null>"));
}

// The rate is read as every number typed in the module: "2.5" is two and a half, never 25.
TEST_F(Grades, BulkChangeReadsTheRateAsEveryTypedNumber)
{
    // A stand-in of the change records the rate the window sends.
    const QString original =
        stored(QStringLiteral("select pg_get_functiondef('pkg_apuracao_icms.altera_credpresumido_outorgado'::regproc)"));
    ASSERT_FALSE(original.isEmpty());
    fiscaltest::adminExec(QStringLiteral(
        "create table public.aliquotas_enviadas (aliquota text); grant insert, select on public.aliquotas_enviadas to public; "
        "create or replace procedure pkg_apuracao_icms.altera_credpresumido_outorgado(p_atualiza_cod_ajuste_doc numeric, "
        "  p_cod_ajuste_doc varchar, p_atualiza_cod_ajuste_apura numeric, p_cod_ajuste_apuracao varchar, "
        "  p_atualiza_historico numeric, p_codigo_historico numeric, p_atualiza_aliquota numeric, p_aliquota numeric, "
        "  p_atualiza_base_valor numeric, tipo varchar) "
        "language plpgsql security definer set search_path = pg_catalog, pg_temp as $$ "
        "begin insert into public.aliquotas_enviadas values (p_aliquota::text); end $$"));
    struct Restaura {
        QString sql;
        ~Restaura() { fiscaltest::adminExec(sql + QStringLiteral("; drop table public.aliquotas_enviadas")); }
    } restaura{original};
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        for (const fiscaltest::NumeroDigitado& c : fiscaltest::kNumerosDigitados) {
            SCOPED_TRACE(c.digitado);
            fiscaltest::adminExec(QStringLiteral("delete from public.aliquotas_enviadas"));
            errors.clear();
            rec.shown.clear();
            rec.answers = {dialogs::Yes}; // an empty rate asks before clearing
            marcaLinha(d.cxGrid1, 30011, true);
            janelastest::quandoModal([&](QWidget* w) {
                auto* b = qobject_cast<Bulk*>(w);
                ASSERT_NE(b, nullptr);
                b->ckbAliquota->click();
                b->Edt_Aliquota->setText(QString::fromLatin1(c.digitado));
                b->B_Grava->click();
            });
            d.SpdB_CreditoPresumido_Debito->click();
            const QString enviada = stored(QStringLiteral("select string_agg(aliquota, ',') from public.aliquotas_enviadas"));
            if (!c.valor) {
                EXPECT_EQ(enviada, QString());
                EXPECT_EQ(errors, QStringList{QStringLiteral("'%1' não é um valor numérico válido")
                                                  .arg(QLatin1String(c.digitado))});
            } else {
                EXPECT_EQ(enviada, *c.valor ? QString::fromLatin1(c.valor) : QStringLiteral("0"));
                EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
            }
        }
    });
}

TEST_F(Grades, Screenshot)
{
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.setWindowState(Qt::WindowNoState);
        d.resize(1240, 760);
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        marcaLinha(d.cxGrid1, 30021, true);
        QTest::qWait(50);
        EXPECT_TRUE(d.grab().save(QStringLiteral("/tmp/grids-debitos.png")));
        // Narrowed to one state, at the end of the rows: the filter bar and the editable codes.
        d.cxGrid1->setFilter(d.cxGrid1->findColumn(QStringLiteral("UF")), {QStringLiteral("MS")});
        d.cxGrid1->view()->horizontalScrollBar()->setValue(d.cxGrid1->view()->horizontalScrollBar()->maximum());
        QTest::qWait(50);
        EXPECT_TRUE(d.grab().save(QStringLiteral("/tmp/grids-debitos-filtro.png")));
        d.PageControl1->setCurrentWidget(d.TabSheet3);
        QTest::qWait(50);
        EXPECT_TRUE(d.grab().save(QStringLiteral("/tmp/grids-creditos.png")));
    });
}

} // namespace

namespace {

// The exit grid reading one row at a time (more pages than it keeps): what the clerk sees and
// does over every row of the month is what the grid that read them all gave, and the sums and
// marks agree with the database after scrolling.
TEST_F(Grades, AGridReadARowAtATimeWorksOnEveryRowOfTheMonth)
{
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        db::Query* q = d.Q_NotaSaidaICMS;
        auto textos = [g] {
            QStringList out;
            for (int r = 0; r < g->rowCount(); ++r)
                out << g->cellText(r, g->findColumn(QStringLiteral("DOCUMENTO"))) + u'|'
                           + g->cellText(r, g->findColumn(QStringLiteral("VALOR_CONTABIL")));
            return out;
        };
        const int colunaValor = g->findColumn(QStringLiteral("VALOR_CONTABIL"));
        g->sortByColumn(colunaValor, Qt::DescendingOrder);
        const QStringList ordenados = textos();
        g->clearSort();
        q->close();
        q->pageRows = 1;
        q->open();
        EXPECT_EQ(g->rowCount(), 13);
        EXPECT_EQ(footer(g, "VALOR_CONTABIL"), QStringLiteral("2.896,50"));
        EXPECT_EQ(footer(g, "VALOR_ICMS"), QStringLiteral("312,90"));
        g->sortByColumn(colunaValor, Qt::DescendingOrder);
        EXPECT_EQ(textos(), ordenados);
        g->clearSort();
        // Marks on the first and the last rows, the grid scrolled through between them.
        marcaLinha(g, 30011, true);
        marcaLinha(g, 30111, true);
        for (q->first(); !q->eof(); q->next()) {
        }
        EXPECT_EQ(valor(g, 30011, "SELECIONADO"), QStringLiteral("1"));
        EXPECT_EQ(valor(g, 30111, "SELECIONADO"), QStringLiteral("1"));
        codigoDasSaidasMarcadas(d, QStringLiteral("MS10000009"));
        EXPECT_EQ(stored(QStringLiteral("select string_agg(id_item_nota::text, ',' order by id_item_nota) "
                                        "from tresk_nfe.item_nota where id_item_nota between 30011 and 30111 "
                                        "and cod_ajuste_credito_presumido = 'MS10000009'")),
                  QStringLiteral("30011,30111"));
        for (qint64 item : {30011, 30111}) {
            EXPECT_EQ(valor(g, item, "SELECIONADO"), QStringLiteral("0"));
            EXPECT_EQ(valor(g, item, "COD_AJUSTE_CREDITO_PRESUMIDO"), QStringLiteral("MS10000009"));
        }
        // A filter by the database, then the export of the rows it lets through.
        g->setFilter(g->findColumn(QStringLiteral("UF")), {QStringLiteral("MS")});
        EXPECT_EQ(g->rowCount(), 10);
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("saidas.xls"));
        fiscal::ExportaGrid(*g, arquivo);
        EXPECT_TRUE(QFileInfo(arquivo).size() > 0);
        g->clearFilter();
        EXPECT_EQ(g->rowCount(), 13);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace

namespace {

// The ids of the exit items 30011-30111 whose check flag the database holds as 1.
const char* const marcadosNoBanco =
    "select coalesce(string_agg(id_item_nota::text, ',' order by id_item_nota), '') from tresk_nfe.item_nota "
    "where id_item_nota between 30011 and 30111 and conferido_icms = 1";

// The ids of the rows a grid's query holds, in its order, with those marked.
struct Linhas {
    QStringList todas;
    QStringList marcadas;
};
Linhas linhasDaGrade(db::Query* q)
{
    Linhas l;
    for (q->first(); !q->eof(); q->next()) {
        const QString id = (*q)[QStringLiteral("ID_ITEM_NOTA")].asString();
        l.todas << id;
        if ((*q)[QStringLiteral("SELECIONADO")].asString() == QLatin1String("1"))
            l.marcadas << id;
    }
    l.marcadas.sort();
    return l;
}

// Two rows a page, so that every action crosses pages the grid reads again.
void paginasPequenas(db::Query* q)
{
    q->close();
    q->pageRows = 2;
    q->open();
}

// The marks are the session's own: a stored check flag shows as no mark, the marks of another
// session on the same month (another clerk's) are neither shown nor changed, the grid sorts and
// filters by the marks, and the window opened again starts with none.
TEST_F(Grades, TheMarksAreTheSessionsOwn)
{
    // Set before the window opens: 30021 checked, 30031 without any flag.
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.item_nota set conferido_icms = 1 where id_item_nota = 30021; "
        "update tresk_nfe.item_nota set conferido_icms = null where id_item_nota = 30031"));
    // Another clerk's session has marked three exit rows of the month.
    const std::unique_ptr<db::Connection> outra = fiscaltest::TestDatabase::instance().connect();
    outra->execOwn(db::parseSql(fiscal::sqlText(QStringLiteral("apportionment/MarcasDaSessao.sql"))).text, {});
    outra->exec(QStringLiteral("insert into pg_temp.fiscal_marcas values ('S', 30011), ('S', 30021), ('S', 30051)"));
    const QString daOutra = QStringLiteral(
        "select string_agg(id_item_nota::text, ',' order by id_item_nota) from pg_temp.fiscal_marcas");
    const QString invertidas = QStringLiteral("30012,30051,30061,30071,30081,30082,30091,30101,30111");
    const QString conferidas = QStringLiteral("30012,30021,30051,30061,30071,30081,30082,30091,30101,30111");
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        paginasPequenas(d.Q_NotaSaidaICMS);
        const int sel = g->findColumn(QStringLiteral("SELECIONADO"));
        EXPECT_EQ(linhasDaGrade(d.Q_NotaSaidaICMS).marcadas.join(u','), QString());
        EXPECT_EQ(valor(g, 30021, "CONFERIDO_ICMS"), QStringLiteral("1"));
        EXPECT_EQ(valor(g, 30031, "CONFERIDO_ICMS"), QStringLiteral("0"));
        // A click marks the one row, and writes no flag.
        marcaLinha(g, 30011, true);
        EXPECT_EQ(linhasDaGrade(d.Q_NotaSaidaICMS).marcadas.join(u','), QStringLiteral("30011"));
        EXPECT_EQ(stored(QString::fromLatin1(marcadosNoBanco)), QStringLiteral("30021"));
        // "Inverter" over the sales in Mato Grosso do Sul; 30021 (São Paulo) is not shown.
        g->setFilter(g->findColumn(QStringLiteral("UF")), {QStringLiteral("MS")});
        d.findChild<QToolButton*>(QStringLiteral("b_InverterSelecaoEtqOV"))->click();
        EXPECT_EQ(stored(QString::fromLatin1(marcadosNoBanco)), conferidas);
        g->clearFilter();
        EXPECT_EQ(linhasDaGrade(d.Q_NotaSaidaICMS).marcadas.join(u','), invertidas);
        EXPECT_EQ(outra->selectValue(daOutra).toString(), QStringLiteral("30011,30021,30051"));
        // Sorted by the mark, the nine marked rows come last, then first.
        for (Qt::SortOrder ordem : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            g->sortByColumn(sel, ordem);
            ASSERT_EQ(g->rowCount(), 13);
            for (int r = 0; r < 13; ++r)
                EXPECT_EQ(g->isChecked(r, sel), ordem == Qt::AscendingOrder ? r >= 4 : r < 9) << r;
        }
        // Filtered by the mark: the four unmarked rows; "Desmarcar todas" there changes nothing.
        g->setFilter(sel, {g->cellText(12, sel)});
        ASSERT_EQ(g->rowCount(), 4);
        for (int r = 0; r < 4; ++r)
            EXPECT_FALSE(g->isChecked(r, sel)) << r;
        d.findChild<QToolButton*>(QStringLiteral("b_DesmarcarTodosEtqOv"))->click();
        EXPECT_EQ(stored(QString::fromLatin1(marcadosNoBanco)), conferidas);
        g->clearFilter();
        g->clearSort();
        EXPECT_EQ(linhasDaGrade(d.Q_NotaSaidaICMS).marcadas.join(u','), invertidas);
    });
    // Opened again, the window starts unmarked; the check flags stay, and so do the other's marks.
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        EXPECT_EQ(linhasDaGrade(d.Q_NotaSaidaICMS).marcadas.join(u','), QString());
        EXPECT_EQ(stored(QString::fromLatin1(marcadosNoBanco)), conferidas);
    });
    EXPECT_EQ(outra->selectValue(daOutra).toString(), QStringLiteral("30011,30021,30051"));
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// "Marcar todas" over a whole grid in no order counts its rows in its own statement: the grid
// sends no count after it, and a row another session took away just before is not counted, both
// on a grid read by pages and on one whose keys a value filter numbered before it was cleared.
TEST_F(Grades, MarkingAWholeGridCountsItsRowsInItsOwnStatement)
{
    // The item and its sale row put back whatever happens: the other tests read them.
    struct Devolve {
        ~Devolve()
        {
            fiscaltest::adminExec(QStringLiteral(
                "insert into tresk_nfe.item_nota select * from public.fiscal_item_guardado "
                "where not exists (select 1 from tresk_nfe.item_nota where id_item_nota = 30111); "
                "insert into tresk_ven.item_saida_produto select * from public.fiscal_saida_guardada "
                "where not exists (select 1 from tresk_ven.item_saida_produto where id_item_nota = 30111); "
                "drop table public.fiscal_item_guardado; drop table public.fiscal_saida_guardada"));
        }
    };
    fiscaltest::adminExec(QStringLiteral(
        "create table public.fiscal_item_guardado as select * from tresk_nfe.item_nota where id_item_nota = 30111; "
        "create table public.fiscal_saida_guardada as "
        "select * from tresk_ven.item_saida_produto where id_item_nota = 30111"));
    const Devolve devolve;
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        const auto botao = [&](const char* nome) { d.findChild<QToolButton*>(QLatin1String(nome))->click(); };
        for (const bool numeradas : {false, true}) {
            SCOPED_TRACE(numeradas ? "keys numbered" : "pages");
            fiscaltest::adminExec(QStringLiteral(
                "insert into tresk_nfe.item_nota select * from public.fiscal_item_guardado "
                "where not exists (select 1 from tresk_nfe.item_nota where id_item_nota = 30111); "
                "insert into tresk_ven.item_saida_produto select * from public.fiscal_saida_guardada "
                "where not exists (select 1 from tresk_ven.item_saida_produto where id_item_nota = 30111)"));
            paginasPequenas(d.Q_NotaSaidaICMS);
            botao("b_DesmarcarTodosEtqOv");
            if (numeradas) {
                g->setFilter(g->findColumn(QStringLiteral("VALOR_CONTABIL")), {QStringLiteral("250,00")});
                g->clearFilter();
            }
            ASSERT_EQ(g->rowCount(), 13);
            fiscaltest::adminExec(QStringLiteral("delete from tresk_nfe.item_nota where id_item_nota = 30111"));
            QStringList sent;
            const auto antes = fiscal::database().onStatement;
            fiscal::database().onStatement = [&sent](const QString& sql, qint64) { sent << sql; };
            botao("b_SelecionarTodosEtqOV");
            fiscal::database().onStatement = antes;
            EXPECT_EQ(g->rowCount(), 12);
            EXPECT_EQ(sent.filter(QStringLiteral("count(*)::text")), QStringList()) << sent.join(u'\n').toStdString();
            // The filter's table of keys, let go once read again, does not keep the marks to its rows.
            EXPECT_EQ(sent.filter(QStringLiteral(" in (select k from ")), QStringList());
            const Linhas l = linhasDaGrade(d.Q_NotaSaidaICMS);
            EXPECT_EQ(l.todas.size(), 12);
            EXPECT_FALSE(l.todas.contains(QStringLiteral("30111")));
            QStringList todas = l.todas;
            todas.sort();
            EXPECT_EQ(l.marcadas, todas);
            EXPECT_EQ(stored(QString::fromLatin1(marcadosNoBanco)), todas.join(u','));
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A value filter on the grid in no order, two rows a page: the rows "Valor Contábil" 250,00 and
// 0,00 let through (30011, then 30051-30071: the first row, then the fifth page and after) are
// the ones shown, marked, inverted, unmarked, listed for the bulk change and exported; the rows
// in between, one of them ticked before the filter, are left alone, however the pages fall.
TEST_F(Grades, AValueFilterOnAGridInNoOrderWorksOnTheRowsItLetsThrough)
{
    const QString filtradas = QStringLiteral("30011,30051,30061,30071");
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        db::Query* q = d.Q_NotaSaidaICMS;
        paginasPequenas(q);
        marcaLinha(g, 30012, true);
        marcaLinha(g, 30051, true);
        ASSERT_TRUE(q->orderField().isEmpty());
        g->setFilter(g->findColumn(QStringLiteral("VALOR_CONTABIL")), {QStringLiteral("250,00"), QStringLiteral("0,00")});
        const auto mostradas = [&] {
            QStringList out;
            for (int r = 0; r < g->rowCount(); ++r) {
                g->model()->moveTo(r);
                out << (*q)[QStringLiteral("ID_ITEM_NOTA")].asString();
            }
            return out.join(u',');
        };
        ASSERT_EQ(mostradas(), filtradas);
        const auto botao = [&](const char* nome) { d.findChild<QToolButton*>(QLatin1String(nome))->click(); };
        const auto listadas = [] {
            return fiscal::database()
                .selectValue(QStringLiteral("select coalesce(string_agg(numero::text, ',' order by numero), '') "
                                            "from tresk.clausula_in where chave = 99"))
                .toString();
        };
        struct Passo {
            const char* botao;
            const char* marcadas; // the rows shown marked after it
            const char* conferidas; // the check flags of the month's exits
        } passos[] = {
            // 30051, marked by its tick, keeps no flag.
            {"b_SelecionarTodosEtqOV", "30011,30051,30061,30071", "30011,30061,30071"},
            {"b_InverterSelecaoEtqOV", "", ""},
            {"b_InverterSelecaoEtqOV", "30011,30051,30061,30071", "30011,30051,30061,30071"},
            {"b_DesmarcarTodosEtqOv", "", ""},
            {"b_SelecionarTodosEtqOV", "30011,30051,30061,30071", "30011,30051,30061,30071"},
        };
        for (const Passo& p : passos) {
            botao(p.botao);
            QStringList marcadas;
            for (const QString& id : linhasMarcadas(g))
                marcadas << id;
            marcadas.sort();
            EXPECT_EQ(marcadas.join(u','), QLatin1String(p.marcadas)) << p.botao;
            EXPECT_EQ(stored(QString::fromLatin1(marcadosNoBanco)), QLatin1String(p.conferidas)) << p.botao;
            EXPECT_EQ(mostradas(), filtradas) << p.botao;
        }
        // The bulk change's count lists the marked rows shown; 30012, marked and hidden, not.
        EXPECT_EQ(d.ContaItensSelecionados(QStringLiteral("S")), 4);
        EXPECT_EQ(listadas(), filtradas);
        // The export's rows, in the grid's order.
        QStringList exportadas;
        const int id = q->fieldByName(QStringLiteral("ID_ITEM_NOTA")).index();
        q->streamShownRows(3, [] { return true; }, [&](const std::vector<db::Cell>& c) {
            exportadas << QString::fromUtf8(*c[static_cast<size_t>(id)]);
        });
        EXPECT_EQ(exportadas.join(u','), filtradas);
        g->clearFilter();
        EXPECT_EQ(valor(g, 30012, "SELECIONADO"), QStringLiteral("1"));
        EXPECT_EQ(linhasDaGrade(q).marcadas.join(u','), QStringLiteral("30011,30012,30051,30061,30071"));
        EXPECT_EQ(g->rowCount(), 13);
    });
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Ordered by the very column a change writes, two rows a page: the bulk change and a code typed
// in a cell each change and unmark every marked row once, and the grid then lists every item
// once, in the new order.
TEST_F(Grades, AChangeUnderASortByTheChangedColumnVisitsEveryMarkedRowOnce)
{
    const QString comCodigo = QStringLiteral(
        "select coalesce(string_agg(id_item_nota::text, ',' order by id_item_nota), '') from tresk_nfe.item_nota "
        "where id_item_nota between 30011 and 30111 and cod_ajuste_credito_presumido = '%1'");
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        db::Query* q = d.Q_NotaSaidaICMS;
        paginasPequenas(q);
        const QStringList itens = linhasDaGrade(q).todas;
        ASSERT_EQ(itens.size(), 13);
        auto mesmosItens = [&] {
            QStringList agora = linhasDaGrade(q).todas;
            EXPECT_EQ(agora.size(), 13);
            agora.sort();
            QStringList antes = itens;
            antes.sort();
            EXPECT_EQ(agora, antes);
        };
        g->sortByColumn(g->findColumn(QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO")), Qt::AscendingOrder);
        for (qint64 item : {30011, 30051, 30081, 30101, 30111})
            marcaLinha(g, item, true);
        codigoDasSaidasMarcadas(d, QStringLiteral("MS10000009"));
        EXPECT_EQ(stored(comCodigo.arg(QStringLiteral("MS10000009"))), QStringLiteral("30011,30051,30081,30101,30111"));
        EXPECT_EQ(stored(QString::fromLatin1(marcadosNoBanco)), QString());
        mesmosItens();
        // The changed rows come last, shown as stored.
        const QStringList ordem = linhasDaGrade(q).todas;
        QStringList ultimas = ordem.mid(8);
        ultimas.sort();
        EXPECT_EQ(ultimas.join(u','), QStringLiteral("30011,30051,30081,30101,30111"));
        for (qint64 item : {30011, 30111})
            EXPECT_EQ(valor(g, item, "COD_AJUSTE_CREDITO_PRESUMIDO"), QStringLiteral("MS10000009"));
        // A code typed on one row: the marked rows are unmarked, the typed one moves by its code.
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        marcaLinha(g, 30012, true);
        marcaLinha(g, 30021, true);
        digitaCelula(g, 30031, "COD_AJUSTE_CREDITO_PRESUMIDO", QStringLiteral("AAA"));
        EXPECT_EQ(stored(QString::fromLatin1(marcadosNoBanco)), QString());
        EXPECT_EQ(stored(comCodigo.arg(QStringLiteral("AAA"))), QStringLiteral("30031"));
        mesmosItens();
        EXPECT_EQ(linhasDaGrade(q).todas.at(7), QStringLiteral("30031"));
        g->clearSort();
    });
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The reversal and relief columns show by their sums over every row of the month: a filter
// that hides the only item with one, kept when the rows are read again, does not hide them.
TEST_F(Grades, TheColumnsShownBySumsOverAllRowsIgnoreTheFilter)
{
    struct Desfaz {
        ~Desfaz()
        {
            fiscaltest::adminExec(QStringLiteral(
                "update tresk_nfe.item_nota set valor_estorno_debito_indevido = null, valor_desoneracao_icms = null "
                "where id_item_nota in (30021, 31021)"));
        }
    } desfaz;
    // 30021 is the only sale to São Paulo; 31021 the only purchase from its supplier's state.
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_nfe.item_nota set gera_estorno_debito_indevido = 1, valor_estorno_debito_indevido = 12.5 "
        "where id_item_nota = 30021; "
        "update tresk_nfe.item_nota set valor_desoneracao_icms = 30 where id_item_nota = 31021"));
    const QString ufEntrada = stored(QStringLiteral("select uf from tresk_fis.v_nota_entrada_icms where id_item_nota = 31021"));
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        struct Caso {
            grid::DbGrid* g;
            const char* coluna;
            const char* soma;
            QString uf; // of the rows kept
        };
        const int entradasSemEla = count(QStringLiteral(
            "select count(*) from tresk_fis.v_nota_entrada_icms where codigo_empresa = 3 and data_saida_entrada "
            "between '2025-03-01' and '2025-03-31' and uf <> '%1'").arg(ufEntrada));
        ASSERT_GT(entradasSemEla, 0);
        const QString outraUf = stored(QStringLiteral(
            "select min(uf) from tresk_fis.v_nota_entrada_icms where codigo_empresa = 3 and data_saida_entrada "
            "between '2025-03-01' and '2025-03-31' and uf <> '%1'").arg(ufEntrada));
        for (const Caso& c : {Caso{d.cxGrid1, "VALOR_ESTORNO_DEBITO_INDEVIDO", "QTDE_ESTORNO_DEBITO_INDEVIDO",
                                   QStringLiteral("MS")},
                              Caso{d.cxGrid4, "VALOR_DESONERACAO_ICMS", "QTDE_VALOR_DESONERACAO_ICMS", outraUf}}) {
            SCOPED_TRACE(c.coluna);
            c.g->setFilter(c.g->findColumn(QStringLiteral("UF")), {c.uf});
            c.g->dataSet()->refresh();
            ASSERT_TRUE(c.g->isFiltered());
            EXPECT_GT(c.g->rowCount(), 0);
            EXPECT_TRUE(c.g->column(c.g->findColumn(QString::fromLatin1(c.coluna))).visible);
            c.g->dataSet()->first();
            EXPECT_GT((*c.g->dataSet())[QString::fromLatin1(c.soma)].asFloat(), 0);
            // The footer is the filter's.
            EXPECT_EQ(footer(c.g, c.coluna), QStringLiteral("0,00"));
            c.g->clearFilter();
        }
        d.cxGrid1->setFilter(d.cxGrid1->findColumn(QStringLiteral("UF")), {QStringLiteral("MS")});
    });
    // The window opened again on the month keeps the filter, and the column.
    altera(9001, [&](TF_ApuracaoIcmsIPIDetalhe& d) {
        grid::DbGrid* g = d.cxGrid1;
        ASSERT_TRUE(g->isFiltered());
        EXPECT_EQ(g->rowCount(), 10);
        EXPECT_TRUE(g->column(g->findColumn(QStringLiteral("VALOR_ESTORNO_DEBITO_INDEVIDO"))).visible);
        g->clearFilter();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A run the user cancels is undone by the database as a whole: "Cancelar" during "Marcar todas"
// leaves no mark of it; closing the window during a run asks, "Não" lets it end, "Sair" answered
// "Sim" cancels it and closes the window. An item locked by another session holds the statement
// meanwhile.
TEST_F(Grades, ACancelledRunLeavesTheMarksAsTheyWere)
{
    const QString marcadas = QStringLiteral(
        "select coalesce(string_agg(id_item_nota::text, ',' order by id_item_nota), '') from tresk_nfe.item_nota "
        "where id_item_nota between 31011 and 31071 and conferido_icms = 1");
    const QString pergunta = QStringLiteral("Deseja cancelar a operação em andamento e sair?");
    bool fechou = false;
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet3);
        grid::DbGrid* g = d.cxGrid4;
        marcaLinha(g, 31011, true);
        Solta solta{*admin};
        // "Cancelar".
        trava(*admin);
        dialogs::Wait::testHook = [](dialogs::Wait& w, int) { w.cancel(); };
        d.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
        EXPECT_EQ(stored(marcadas), QString());
        EXPECT_EQ(linhasDaGrade(d.Q_NotaEntradaICMS).marcadas.join(u','), QStringLiteral("31011"));
        admin->rollback();
        // Closing, answered "Não": the run goes on to its end, the window stays.
        trava(*admin);
        rec.answers = {dialogs::No};
        dialogs::Wait::testHook = [&](dialogs::Wait&, int) {
            if (!admin->inTransaction())
                return;
            d.close();
            admin->rollback();
        };
        d.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
        // All but 31011, marked by its tick before.
        EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_nfe.item_nota where id_item_nota between "
                                       "31011 and 31071 and conferido_icms = 1")),
                  7);
        QTest::qWait(20);
        EXPECT_TRUE(d.isVisible());
        // Closing, answered "Sim", during "Desmarcar todas": nothing unmarked, the window closes.
        trava(*admin);
        bool pediu = false;
        dialogs::Wait::testHook = [&](dialogs::Wait&, int) {
            if (!pediu) {
                pediu = true;
                QTest::mouseClick(d.findChild<QToolButton*>(QStringLiteral("B_Sair")), Qt::LeftButton);
            }
        };
        d.findChild<QToolButton*>(QStringLiteral("SpeedButton4"))->click();
        QTest::qWait(20);
        fechou = !d.isVisible();
    });
    EXPECT_TRUE(fechou);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_nfe.item_nota where id_item_nota between "
                                   "31011 and 31071 and conferido_icms = 1")),
              7);
    EXPECT_EQ(rec.texts(), (QStringList{pergunta, pergunta}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// While "Marcar todas" runs (an item locked by another session holds it), the clerk clicks a
// column's title, ticks a row and changes the page: none of it reaches the window (its statements
// would find the connection busy), nothing is raised, and the run ends as without. Its wait
// floats over the window: the pages keep their place and size, and the wait panel stays hidden.
TEST_F(Grades, ClicksDuringARunReachNothingAndTheWaitFloats)
{
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet3);
        grid::DbGrid* g = d.cxGrid4;
        QTableView* v = g->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        QTest::qWait(30);
        const QRect paginas = d.PageControl1->geometry();
        const int ordem = g->model()->sortColumn();
        const int selecionado = g->findColumn(QStringLiteral("SELECIONADO"));
        const int documento = g->findColumn(QStringLiteral("DOCUMENTO"));
        ASSERT_GE(documento, 0);
        auto clica = [](QWidget* w, QPoint p) {
            for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    w, new QMouseEvent(t, p, w->mapToGlobal(p), Qt::LeftButton,
                                       t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
        };
        trava(*admin);
        bool dialogo = false, painel = false, mudou = false;
        Solta solta{*admin};
        dialogs::Wait::testHook = [&](dialogs::Wait& w, int calls) {
            if (calls == 1) {
                QHeaderView* h = v->horizontalHeader();
                clica(h->viewport(), QPoint(h->sectionViewportPosition(documento) + 5, h->height() / 2));
                clica(v->viewport(), v->visualRect(g->model()->index(0, selecionado)).center());
                QTabBar* abas = d.PageControl1->tabBar();
                clica(abas, abas->tabRect(0).center());
            }
            dialogo = dialogo || (w.dialog() && w.dialog()->isVisible() && !w.dialog()->isModal());
            painel = painel || d.pnlAguarde->isVisible();
            mudou = mudou || d.PageControl1->geometry() != paginas;
            if (calls == 10)
                admin->rollback();
        };
        d.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
        dialogs::Wait::testHook = nullptr;
        QTest::qWait(30);
        EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet3);
        EXPECT_EQ(g->model()->sortColumn(), ordem);
        EXPECT_EQ(count(QStringLiteral("select count(*) from tresk_nfe.item_nota where id_item_nota between "
                                       "31011 and 31071 and conferido_icms = 1")),
                  8);
        EXPECT_EQ(linhasDaGrade(d.Q_NotaEntradaICMS).marcadas.size(), 8);
        EXPECT_TRUE(dialogo);
        EXPECT_FALSE(painel);
        EXPECT_FALSE(mudou);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join(u'\n').toStdString();
}

} // namespace

namespace {

// A credit code and the relief code typed in one edit of a row are both written: the refresh
// after the first write does not take the second one away.
TEST_F(Grades, ACreditAndAReliefCodeTypedInOneEditAreBothWritten)
{
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        const int linha = linhaDoItem(g, 30011);
        ASSERT_GE(linha, 0);
        for (const auto& [campo, texto] : {std::pair{"COD_AJUSTE_CREDITO_PRESUMIDO", "MS10000001"},
                                           std::pair{"COD_AJUSTE_ICMS_DESONERADO", "MS000001"}})
            g->model()->setData(g->model()->index(linha, g->findColumn(QString::fromLatin1(campo))),
                                QString::fromLatin1(texto), Qt::EditRole);
        g->model()->submit();
        EXPECT_EQ(codigos("tresk_ven.item_saida_produto", 30011), QStringLiteral("MS10000001|<null>|<null>|MS000001"));
        EXPECT_EQ(valor(g, 30011, "COD_AJUSTE_CREDITO_PRESUMIDO"), QStringLiteral("MS10000001"));
        EXPECT_EQ(valor(g, 30011, "COD_AJUSTE_ICMS_DESONERADO"), QStringLiteral("MS000001"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The footers a grid shows, by field.
QStringList rodapes(grid::DbGrid* g)
{
    QStringList out;
    for (int c = 0; c < g->columnCount(); ++c)
        if (g->column(c).footer != grid::Summary::None)
            out << g->column(c).fieldName + u'=' + g->footerText(c).trimmed();
    return out;
}

// A code typed into a row writes that row and reads again only the marked rows the grid shows,
// by their items, from the session's marks: with none marked no statement reads the month's
// rows; the footers move by what the rows read again changed, and equal a recount.
TEST_F(Grades, ACodeEditReadsOnlyTheMarkedRowsAndKeepsTheFootersRight)
{
    struct Caso {
        const char* nome;
        std::vector<qint64> marcados;
        const char* uf;        // the grid's filter of "UF", if any (30021 is a sale to SP)
        const char* refeitos;  // rows read again and unmarked
        const char* marcadas;  // rows still marked in the session, after
        const char* valor;     // the footer of "Valor" of the credit, after
    };
    const Caso casos[] = {
        {"none marked", {}, nullptr, "", "", "0,00"},
        {"two marked", {30021, 30012}, nullptr, "30012,30021", "", "27,00"},
        {"one of them hidden by the filter", {30021, 30012}, "MS", "30012", "30021", "7,00"},
    };
    const QString marcasDaSessao = QStringLiteral(
        "select coalesce(string_agg(id_item_nota::text, ',' order by id_item_nota), '') from pg_temp.fiscal_marcas");
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        db::Query* q = d.Q_NotaSaidaICMS;
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            reiniciaItens();
            d.CarregaTela();
            d.PageControl1->setCurrentWidget(d.TabSheet3);
            d.PageControl1->setCurrentWidget(d.TabSheet2);
            for (qint64 item : c.marcados)
                marcaLinha(g, item, true);
            if (c.uf)
                g->setFilter(g->findColumn(QStringLiteral("UF")), {QString::fromLatin1(c.uf)});
            ASSERT_GE(linhaDoItem(g, 30011), 0);
            (void)rodapes(g);
            // What another module puts on the items meanwhile (only marked rows are read again).
            fiscaltest::adminExec(QStringLiteral(
                "update tresk_nfe.item_nota set valor_credito_presumido = 20, base_credito_presumido = 1000, "
                "cod_ajuste_credito_presumido = 'MS20000002' where id_item_nota = 30021; "
                "update tresk_nfe.item_nota set valor_credito_presumido = 7, base_credito_presumido = 100 "
                "where id_item_nota = 30012; "
                "update tresk_nfe.item_nota set valor_credito_presumido = 5 where id_item_nota = 30041"));
            QStringList lidas;
            const auto antes = fiscal::database().onStatement;
            fiscal::database().onStatement = [&](const QString& sql, qint64) {
                if (sql.contains(QLatin1String("v_nota_saida_icms")))
                    lidas << sql;
            };
            digitaCelula(g, 30011, "COD_AJUSTE_CREDITO_PRESUMIDO", QStringLiteral("MS10000001"));
            const QStringList depois = rodapes(g);
            fiscal::database().onStatement = antes;
            EXPECT_EQ(codigos("tresk_ven.item_saida_produto", 30011), QStringLiteral("MS10000001|<null>|<null>|<null>"));
            // The month's rows read by no statement; the marked ones by their items.
            if (c.marcados.empty()) {
                EXPECT_TRUE(lidas.isEmpty()) << lidas.join(u'\n').toStdString();
            }
            for (const QString& l : lidas)
                EXPECT_TRUE(l.contains(QLatin1String("= any($"))) << l.toStdString();
            QStringList refeitos;
            for (qint64 item : {30012, 30021, 30041})
                if (numero(g, item, "VALOR_CREDITO_PRESUMIDO") != 0) {
                    refeitos << QString::number(item);
                    EXPECT_EQ(valor(g, item, "SELECIONADO"), QStringLiteral("0")) << item;
                }
            EXPECT_EQ(refeitos.join(u','), QLatin1String(c.refeitos));
            EXPECT_EQ(fiscal::database().selectValue(marcasDaSessao).toString(), QLatin1String(c.marcadas));
            EXPECT_EQ(linhasDaGrade(q).marcadas.join(u','), QLatin1String(c.marcadas));
            EXPECT_TRUE(depois.contains(QStringLiteral("VALOR_CREDITO_PRESUMIDO=") + QLatin1String(c.valor)))
                << depois.join(u' ').toStdString();
            // The footers are those a recount over the rows shown gives: those not read again
            // counted as they were read.
            fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set valor_credito_presumido = null "
                                                 "where id_item_nota = 30041"));
            if (c.marcados.empty())
                fiscaltest::adminExec(QStringLiteral(
                    "update tresk_nfe.item_nota set valor_credito_presumido = null, base_credito_presumido = null "
                    "where id_item_nota in (30021, 30012)"));
            else if (c.uf)
                fiscaltest::adminExec(QStringLiteral(
                    "update tresk_nfe.item_nota set valor_credito_presumido = null, base_credito_presumido = null "
                    "where id_item_nota = 30021"));
            q->rowsChangedInDatabase();
            EXPECT_EQ(rodapes(g), depois);
            g->clearFilter();
        }
    });
    EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Once a code edit's write is committed its refresh runs to its end: a cancel asked meanwhile
// (another session's lock holds the refresh's read) leaves the row written and the marked rows
// unmarked and shown as stored, so that the next bulk change takes none of them.
TEST_F(Grades, ACancelDuringTheRefreshOfACodeEditLeavesNothingHalfDone)
{
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        marcaLinha(g, 30021, true);
        marcaLinha(g, 30031, true);
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set valor_credito_presumido = 20 "
                                             "where id_item_nota = 30021"));
        const int linha = linhaDoItem(g, 30011);
        ASSERT_GE(linha, 0);
        // A table the exit rows read locked by another session for a while.
        const QString trava = QStringLiteral(
            "do $$ begin lock table tresk_fis.reducao_z in access exclusive mode; perform pg_sleep(0.8); end $$");
        admin->sendPositional(trava, {});
        QThread::msleep(150);
        int pedidos = 0;
        dialogs::Wait::testHook = [&](dialogs::Wait& w, int) {
            ++pedidos;
            w.cancel();
        };
        struct Solta {
            ~Solta() { dialogs::Wait::testHook = nullptr; }
        } solta;
        QElapsedTimer relogio;
        relogio.start();
        g->model()->setData(g->model()->index(linha, g->findColumn(QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO"))),
                            QStringLiteral("MS10000001"), Qt::EditRole);
        g->model()->submit();
        EXPECT_GE(relogio.elapsed(), 400); // held by the lock
        admin->receiveWaiting(trava, [] { return true; });
        // The wait ran (the window painted, keys typed kept) and was asked to cancel: not taken.
        EXPECT_GT(pedidos, 0);
        EXPECT_EQ(codigos("tresk_ven.item_saida_produto", 30011), QStringLiteral("MS10000001|<null>|<null>|<null>"));
        EXPECT_EQ(linhasDaGrade(d.Q_NotaSaidaICMS).marcadas.join(u','), QString());
        EXPECT_EQ(numero(g, 30021, "VALOR_CREDITO_PRESUMIDO"), 20.0);
        EXPECT_EQ(d.ContaItensSelecionados(QStringLiteral("S")), 0);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A session that cannot make temporary tables (a role without the right, or a read-only one)
// opens the window: the grids show their rows unmarked, the marks' buttons and the bulk change
// are off and say why, and a code typed is written.
TEST_F(Grades, ASessionWithoutTemporaryTablesOpensTheWindowWithoutMarks)
{
    const QString banco = stored(QStringLiteral("select current_database()"));
    struct Caso {
        const char* nome;
        QString antes, depois; // on the test database (admin), or on the module's session
        bool somenteLeitura;
    };
    const Caso casos[] = {
        {"a role without TEMPORARY",
         QStringLiteral("revoke temporary on database \"%1\" from public; revoke temporary on database \"%1\" from tresk_user")
             .arg(banco),
         QStringLiteral("grant temporary on database \"%1\" to public, tresk_user").arg(banco), false},
        {"a read-only session", QStringLiteral("set default_transaction_read_only = on"),
         QStringLiteral("set default_transaction_read_only = off"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        limpa();
        struct Desfaz {
            const Caso& c;
            PGconn* host;
            ~Desfaz()
            {
                if (c.somenteLeitura)
                    PQclear(PQexec(host, c.depois.toUtf8().constData()));
                else
                    fiscaltest::adminExec(c.depois);
            }
        } desfaz{c, host};
        if (c.somenteLeitura)
            PQclear(PQexec(host, c.antes.toUtf8().constData()));
        else
            fiscaltest::adminExec(c.antes);
        bool abriu = false;
        naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
            abriu = true;
            d.PageControl1->setCurrentWidget(d.TabSheet2);
            grid::DbGrid* g = d.cxGrid1;
            EXPECT_EQ(g->rowCount(), 13);
            EXPECT_FALSE(d.m_marcasDisponiveis);
            for (const char* b : {"b_SelecionarTodosEtqOV", "b_DesmarcarTodosEtqOv", "b_InverterSelecaoEtqOV",
                                  "SpeedButton3", "SpeedButton4", "SpeedButton5"}) {
                auto* botao = d.findChild<QToolButton*>(QLatin1String(b));
                ASSERT_NE(botao, nullptr);
                EXPECT_FALSE(botao->isEnabled()) << b;
                EXPECT_TRUE(botao->toolTip().startsWith(QStringLiteral("Marcação indisponível"))) << b;
            }
            EXPECT_FALSE(d.SpdB_CreditoPresumido_Debito->isEnabled());
            EXPECT_FALSE(g->model()->isEditable(g->findColumn(QStringLiteral("SELECIONADO"))));
            EXPECT_EQ(linhasDaGrade(d.Q_NotaSaidaICMS).marcadas.join(u','), QString());
            g->sortByColumn(g->findColumn(QStringLiteral("VALOR_CONTABIL")), Qt::AscendingOrder);
            EXPECT_EQ(g->rowCount(), 13);
            g->clearSort();
            if (!c.somenteLeitura) {
                digitaCelula(g, 30011, "COD_AJUSTE_CREDITO_PRESUMIDO", QStringLiteral("MS10000001"));
                EXPECT_EQ(codigos("tresk_ven.item_saida_produto", 30011),
                          QStringLiteral("MS10000001|<null>|<null>|<null>"));
            }
        });
        EXPECT_TRUE(abriu);
        EXPECT_TRUE(rec.shown.empty()) << rec.texts().join(u'\n').toStdString();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        rec.shown.clear();
        errors.clear();
    }
}

} // namespace

namespace {

// The clerk types the next row's code while the statements of a code edit run (another
// session's lock holds its write): the keys come once they have ended and the whole code lands
// in the next row, as typed.
TEST_F(Grades, ACodeTypedWhileACodeEditRunsLandsWholeInTheNextRow)
{
    naGrade([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        grid::DbGrid* g = d.cxGrid1;
        QTableView* v = g->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        const int coluna = g->findColumn(QStringLiteral("COD_AJUSTE_CREDITO_PRESUMIDO"));
        const int linha = linhaDoItem(g, 30011);
        ASSERT_GE(linha, 0);
        ASSERT_LT(linha + 1, g->rowCount());
        g->model()->moveTo(linha + 1);
        const qint64 proximo = (*g->dataSet())[QStringLiteral("ID_ITEM_NOTA")].asInteger();
        g->model()->moveTo(linha);
        v->setFocus();
        v->setCurrentIndex(g->model()->index(linha, coluna));
        auto foco = [&] { return d.focusWidget() ? d.focusWidget() : v; };
        auto digita = [&](const QString& texto) {
            for (QChar c : texto)
                QTest::keyClick(foco(), c.toLatin1());
        };
        admin->startTransaction();
        admin->exec(QStringLiteral("select 1 from tresk_ven.item_saida_produto where id_item_nota = 30011 for update"));
        Solta solta{*admin};
        dialogs::Wait::testHook = [&](dialogs::Wait&, int vez) {
            if (vez == 2) {
                digita(QStringLiteral("MS10000002"));
                QTest::keyClick(foco(), Qt::Key_Down); // the row posted
            }
            if (vez == 4)
                admin->rollback();
        };
        digita(QStringLiteral("MS10000001"));
        QTest::keyClick(foco(), Qt::Key_Down); // posted: the edit's statements run
        dialogs::Wait::testHook = nullptr;
        QTest::qWait(50);
        EXPECT_EQ(valor(g, 30011, "COD_AJUSTE_CREDITO_PRESUMIDO"), QStringLiteral("MS10000001"));
        EXPECT_EQ(valor(g, proximo, "COD_AJUSTE_CREDITO_PRESUMIDO"), QStringLiteral("MS10000002"));
        EXPECT_EQ(stored(QStringLiteral("select string_agg(coalesce(p.cod_ajuste_credito_presumido, "
                                        "s.cod_ajuste_credito_presumido, '-'), ' ' order by i.id) "
                                        "from (values (30011), (%1)) i (id) "
                                        "left join tresk_ven.item_saida_produto p on p.id_item_nota = i.id "
                                        "left join tresk_mat.item_nota_servico s on s.id_item_nota = i.id")
                             .arg(proximo)),
                  QStringLiteral("MS10000001 MS10000002"));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
