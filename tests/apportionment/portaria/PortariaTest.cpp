// The Portaria CAT 66/2018 tabs of the period detail window, on the demo month of company 4 (São
// Paulo, February 2025). The adjustment procedure is the database's: here a stand-in records its
// calls and books one adjustment on the side's first line, so that the window's use of it shows.
#include "../windows/WindowsFixture.h"

#include "SqlCatalog.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTableView>
#include <QTabWidget>

#include <algorithm>
#include <tuple>

namespace {

using fiscal::TF_ApuracaoIcmsIPIDetalhe;
using janelastest::Janelas;

constexpr int kPeriodo = 9101;

class Portaria : public Janelas {
protected:
    static void SetUpTestSuite()
    {
        if (!fiscaltest::TestDatabase::available())
            return;
        auto c = fiscaltest::TestDatabase::instance().connect(QStringLiteral("postgres"));
        if (original().isEmpty()) // the definition the database had before any stand-in
            original() = c->selectValue(QStringLiteral(
                                        "select pg_get_functiondef('pkg_apuracao_icms.atualiza_portaria_cat66'::regproc)"))
                         .toString();
        fiscaltest::adminExec(QStringLiteral(
            "create table if not exists public.portaria_chamadas (tipo varchar(1), id_apuracao numeric); "
            "grant insert, select on public.portaria_chamadas to public; "
            "create or replace procedure pkg_apuracao_icms.atualiza_portaria_cat66(p_codigo_empresa numeric, "
            "  p_id_apuracao_icms numeric, p_data_inicial date, p_data_final date, "
            "  p_consolidar_empresa_cnpj numeric, p_tipo_nota varchar) "
            "language plpgsql security definer set search_path = pg_catalog, pg_temp as $$ "
            "declare v record; "
            "begin "
            "  insert into public.portaria_chamadas values (p_tipo_nota, p_id_apuracao_icms); "
            "  select n.id_nota_fiscal, i.codigo_natureza_operacao cfop, i.cst_icms into v "
            "    from tresk_nfe.nota_fiscal n join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal "
            "   where n.codigo_empresa = p_codigo_empresa and n.tipo_documento = case p_tipo_nota when 'S' then 1 else 0 end "
            "     and coalesce(n.data_saida_entrada, n.data_emissao) between p_data_inicial and p_data_final "
            "   order by n.id_nota_fiscal, i.numero_item limit 1; "
            "  insert into tresk_nfe.nota_fiscal_ajuste (id_nota_fiscal, id_apuracao_icms, tipo_ajuste, cod_ajuste, "
            "    decricao, cfop, cst, base_calculo_icms, aliquota_icms, valor_icms, outros_valores) "
            "  values (v.id_nota_fiscal, p_id_apuracao_icms, 'PC', 'SP10090721', 'AJUSTE DE TESTE', v.cfop, "
            "    v.cst_icms, 100, 18, 18, 0); "
            "end $$"));
    }
    static void TearDownTestSuite()
    {
        if (original().isEmpty())
            return;
        fiscaltest::adminExec(original() + QStringLiteral("; drop table if exists public.portaria_chamadas"));
    }
    static QString& original()
    {
        static QString sql;
        return sql;
    }

    void SetUp() override
    {
        Janelas::SetUp();
        if (!host)
            return;
        limpaAjustes();
    }
    void TearDown() override
    {
        if (host)
            limpaAjustes();
        Janelas::TearDown();
    }
    static void limpaAjustes()
    {
        fiscaltest::adminExec(QStringLiteral("delete from public.portaria_chamadas; "
                                             "delete from tresk_nfe.nota_fiscal_ajuste where id_apuracao_icms = %1")
                                  .arg(kPeriodo));
    }
    int chamadas(const char* tipo)
    {
        return admin->selectValue(QStringLiteral("select count(*) from public.portaria_chamadas where tipo = '%1'")
                                      .arg(QLatin1String(tipo)))
            .toInt();
    }

    void noMes(std::function<void(TF_ApuracaoIcmsIPIDetalhe&)> f)
    {
        periodoDoMes(kPeriodo, 4, QDate(2025, 2, 1));
        abreLista(4);
        altera(kPeriodo, std::move(f));
    }
    static QStringList linhas(db::Query* q, std::initializer_list<const char*> campos)
    {
        QStringList out;
        for (q->first(); !q->eof(); q->next()) {
            QStringList l;
            for (const char* c : campos)
                l << (*q)[QString::fromLatin1(c)].asString();
            out << l.join(u'|');
        }
        return out;
    }
};

TEST_F(Portaria, TheFirstOpeningComputesTheSideOnceAndShowsItsAdjustments)
{
    noMes([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        ASSERT_TRUE(d.pgDebitos->isTabVisible(d.pgDebitos->indexOf(d.TabS_DebitoPortariaCAT)));
        ASSERT_TRUE(d.PageControlEntradas->isTabVisible(d.PageControlEntradas->indexOf(d.TabS_CreditoPortariaCAT)));
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        EXPECT_FALSE(d.Qr_DebitoPortariaCAT->active());
        d.pgDebitos->setCurrentWidget(d.TabS_DebitoPortariaCAT);

        // One line per exit document, CST, CFOP and rate of the month (no exit of the month splits).
        const int esperadas = admin->selectValue(QStringLiteral(
                                                     "select count(*) from (select distinct id_nota_fiscal, cst_icms, "
                                                     "trunc(cfop), coalesce(aliquota_icms, 0) from tresk_fis.v_nota_saida_icms "
                                                     "where codigo_empresa = 4 and data_emissao between '2025-02-01' and "
                                                     "'2025-02-28' and cod_sit not in ('02', '03', '04', '05')) x"))
                                  .toInt();
        ASSERT_GT(esperadas, 0);
        EXPECT_EQ(d.Grd_DebitoPortariaCAT->rowCount(), esperadas);
        EXPECT_EQ(chamadas("S"), 1);
        EXPECT_EQ(chamadas("E"), 0);
        EXPECT_FALSE(d.lblPortariaDebito->isVisible());

        // The procedure's adjustment marks its line and lists under it; the other lines say "Não".
        db::Query* q = d.Qr_DebitoPortariaCAT;
        int comAjuste = 0;
        for (q->first(); !q->eof(); q->next()) {
            EXPECT_EQ((*q)[QStringLiteral("EXITE_C197_D197")].asFloat(), 1);
            if ((*q)[QStringLiteral("DIVERGENCIA_PORTARIA_CAT")].asString() == QLatin1String("Sim")) {
                ++comAjuste;
                EXPECT_EQ(linhas(d.Qr_DebitoPortariaC197D197, {"COD_AJUSTE", "DECRICAO", "VALOR_ICMS"}),
                          QStringList{QStringLiteral("SP10090721|AJUSTE DE TESTE|18")});
                EXPECT_EQ(d.Grd_DebitoPortariaC197D197->rowCount(), 1);
            } else {
                EXPECT_EQ((*q)[QStringLiteral("DIVERGENCIA_PORTARIA_CAT")].asString(), QStringLiteral("Não"));
                EXPECT_EQ(d.Grd_DebitoPortariaC197D197->rowCount(), 0);
            }
        }
        EXPECT_EQ(comAjuste, 1);
        // Both bands carry the same ICMS, but for the NFC-e 107 to a consumer without a state: the
        // GIA counts only participants of a known state, so its line has the C190 band alone.
        for (q->first(); !q->eof(); q->next()) {
            const QString doc = (*q)[QStringLiteral("DOCUMENTO")].asString();
            EXPECT_EQ((*q)[QStringLiteral("VALOR_ICMS_GIA")].asString(),
                      doc == QLatin1String("107") ? QStringLiteral("0") : (*q)[QStringLiteral("VALOR_ICMS")].asString())
                << doc.toStdString();
        }

        // PORTARIA_PNG names a picture of the tab as the user sees it.
        const QByteArray figura = qgetenv("PORTARIA_PNG");
        if (!figura.isEmpty()) {
            d.resize(1280, 760);
            QApplication::processEvents();
            d.grab().save(QString::fromLocal8Bit(figura));
        }

        // Back and forth: the tab keeps what it showed; the procedure does not run again.
        d.pgDebitos->setCurrentIndex(0);
        d.pgDebitos->setCurrentWidget(d.TabS_DebitoPortariaCAT);
        EXPECT_EQ(chamadas("S"), 1);

        // The entries' tab runs it for its own side.
        d.PageControl1->setCurrentWidget(d.TabSheet3);
        d.PageControlEntradas->setCurrentWidget(d.TabS_CreditoPortariaCAT);
        EXPECT_EQ(chamadas("E"), 1);
        EXPECT_GT(d.Grd_CreditoPortariaCAT->rowCount(), 0);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The adjustments are read for the line shown below them: once when the current line becomes
// another, never again while it stays (the grid reading pages, moving over the same line).
TEST_F(Portaria, TheAdjustmentsAreReadOncePerCurrentLine)
{
    noMes([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        d.pgDebitos->setCurrentWidget(d.TabS_DebitoPortariaCAT);
        db::Query* q = d.Qr_DebitoPortariaCAT;
        db::Query* ajustes = d.Qr_DebitoPortariaC197D197;
        grid::DbGrid* g = d.Grd_DebitoPortariaCAT;
        q->close();
        q->pageRows = 2; // the grid reads the month a few lines at a time
        q->open();
        ASSERT_GT(g->rowCount(), 3);
        int leituras = 0;
        ajustes->afterOpen = [&](db::Query&) { ++leituras; };
        // The adjustments shown are the current line's: as many as its mark counts.
        const auto daLinha = [&] {
            EXPECT_EQ(ajustes->recordCount(), (*q)[QStringLiteral("PORTARIA_CAT")].asInteger())
                << (*q)[QStringLiteral("ID_NOTA_FISCAL")].asString().toStdString();
        };
        q->first();
        q->setRecNo(1);
        g->view()->setCurrentIndex(g->model()->index(0, 1));
        g->view()->scrollToBottom();
        QApplication::processEvents();
        EXPECT_EQ(q->recNo(), 1);
        EXPECT_EQ(leituras, 0);
        daLinha();
        int esperadas = 0;
        QString antes = (*q)[QStringLiteral("ID_NOTA_FISCAL")].asString() + (*q)[QStringLiteral("CST_ICMS")].asString()
            + (*q)[QStringLiteral("CFOP")].asString();
        for (q->next(); !q->eof(); q->next()) {
            const QString agora = (*q)[QStringLiteral("ID_NOTA_FISCAL")].asString()
                + (*q)[QStringLiteral("CST_ICMS")].asString() + (*q)[QStringLiteral("CFOP")].asString();
            esperadas += agora != antes;
            antes = agora;
            daLinha();
            q->setRecNo(q->recNo()); // the same line again
        }
        EXPECT_EQ(leituras, esperadas);
        EXPECT_GT(esperadas, 0);
        ajustes->afterOpen = {};
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The band headers of both comparison grids: the GIA band light blue, the C190/D190 band light
// green, the first band (no caption) as any header.
TEST_F(Portaria, TheComparisonBandsCarryTheirStyles)
{
    noMes([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.resize(1280, 760);
        for (const bool debitos : {true, false}) {
            SCOPED_TRACE(debitos ? "Débitos" : "Créditos");
            if (debitos) {
                d.PageControl1->setCurrentWidget(d.TabSheet2);
                d.pgDebitos->setCurrentWidget(d.TabS_DebitoPortariaCAT);
            } else {
                d.PageControl1->setCurrentWidget(d.TabSheet3);
                d.PageControlEntradas->setCurrentWidget(d.TabS_CreditoPortariaCAT);
            }
            QApplication::processEvents();
            grid::DbGrid* g = debitos ? d.Grd_DebitoPortariaCAT : d.Grd_CreditoPortariaCAT;
            QHeaderView* h = g->view()->horizontalHeader();
            // The middle of the band row over a column's section, the column scrolled into view.
            auto cor = [&](const char* campo) {
                const int c = g->findColumn(QString::fromLatin1(campo));
                h->setOffset(h->sectionPosition(c));
                const QImage imagem = h->grab().toImage();
                return imagem.pixelColor(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, 4);
            };
            const QColor gia = cor("BASE_CALCULO_GIA"), c190 = cor("VLR_IPI_ITEM"), semBanda = cor("DOCUMENTO");
            EXPECT_GT(gia.blue(), gia.red() + 30) << gia.name().toStdString();
            EXPECT_GT(c190.green(), c190.red() + 10) << c190.name().toStdString();
            EXPECT_GT(c190.green(), c190.blue() + 10) << c190.name().toStdString();
            EXPECT_LT(std::abs(semBanda.blue() - semBanda.red()), 12) << semBanda.name().toStdString();
        }
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(Portaria, ASideThatHasAdjustmentsIsOnlyShown)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_nfe.nota_fiscal_ajuste (id_nota_fiscal, id_apuracao_icms, tipo_ajuste, cod_ajuste, decricao, "
        "cfop, cst, base_calculo_icms, aliquota_icms, valor_icms, outros_valores) "
        "select n.id_nota_fiscal, %1, 'PC', 'SP10090720', 'JÁ LANÇADO', i.codigo_natureza_operacao, i.cst_icms, 0, 0, 0, 5 "
        "from tresk_nfe.nota_fiscal n join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal "
        "where n.codigo_empresa = 4 and n.tipo_documento = 0 "
        "and coalesce(n.data_saida_entrada, n.data_emissao) between '2025-02-01' and '2025-02-28' "
        "order by n.id_nota_fiscal desc limit 1")
                              .arg(kPeriodo));
    noMes([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet3);
        d.PageControlEntradas->setCurrentWidget(d.TabS_CreditoPortariaCAT);
        EXPECT_EQ(chamadas("E"), 0);
        const QStringList sim = linhas(d.Qr_CreditoPortariaCAT, {"DIVERGENCIA_PORTARIA_CAT"}).filter(QStringLiteral("Sim"));
        EXPECT_EQ(sim.size(), 1);
        db::Query* q = d.Qr_CreditoPortariaCAT;
        ASSERT_TRUE(q->locate(QStringLiteral("DIVERGENCIA_PORTARIA_CAT"), QStringLiteral("Sim")));
        EXPECT_EQ(linhas(d.Qr_CreditoPortariaC197D197, {"COD_AJUSTE", "DECRICAO", "OUTROS_VALORES"}),
                  QStringList{QStringLiteral("SP10090720|JÁ LANÇADO|5")});
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The exit comparison read two lines at a time gives what the grid that read every line gave:
// the lines in their order, the adjustments counted over all lines on each line (one booked on
// the first line, one on the last), a sort by a column over every line, and the adjustments of
// a line beyond the first page.
TEST_F(Portaria, TheComparisonReadAFewLinesAtATimeGivesWhatTheWholeReadGave)
{
    FISCAL_REQUIRE_DB();
    // The month's exit lines as the query gives them, read whole.
    struct Linha {
        QString nota, cfop, cst, empresa;
    };
    std::vector<Linha> todas;
    {
        auto conn = fiscaltest::TestDatabase::instance().connect();
        db::Query q(*conn, fiscal::sqlText(QStringLiteral("apportionment/Qr_DebitoPortariaCAT.sql")));
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(4);
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(QDate(2025, 2, 1));
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(QDate(2025, 2, 28));
        q.open();
        for (q.first(); !q.eof(); q.next())
            todas.push_back({q[QStringLiteral("ID_NOTA_FISCAL")].asString(), q[QStringLiteral("CFOP")].asString(),
                             q[QStringLiteral("CST_ICMS")].asString(), q[QStringLiteral("CODIGO_EMPRESA")].asString()});
    }
    ASSERT_GT(todas.size(), 4u);
    // In the order of company, CST, CFOP and document.
    for (size_t i = 1; i < todas.size(); ++i) {
        const Linha &a = todas[i - 1], &b = todas[i];
        const auto chave = [](const Linha& l) {
            return std::tuple{l.empresa.toDouble(), l.cst, l.cfop, l.nota.toDouble()};
        };
        EXPECT_LE(chave(a), chave(b)) << i;
    }
    for (const Linha* l : {&todas.front(), &todas.back()})
        fiscaltest::adminExec(QStringLiteral("insert into tresk_nfe.nota_fiscal_ajuste (id_nota_fiscal, id_apuracao_icms, "
                                             "tipo_ajuste, cod_ajuste, decricao, cfop, cst, base_calculo_icms, "
                                             "aliquota_icms, valor_icms, outros_valores) values (%1, %2, 'PC', "
                                             "'SP10090720', 'NOTA %1', %3, %4, 0, 0, 0, 1)")
                                  .arg(l->nota)
                                  .arg(kPeriodo)
                                  .arg(l->cfop, l->cst));
    noMes([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        grid::DbGrid* g = d.Grd_DebitoPortariaCAT;
        db::Query* q = d.Qr_DebitoPortariaCAT;
        const auto textos = [g] { return fiscaltest::shownRows(*g); };
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        q->pageRows = 0;
        d.pgDebitos->setCurrentWidget(d.TabS_DebitoPortariaCAT);
        EXPECT_EQ(chamadas("S"), 0);
        const QStringList inteiras = textos();
        ASSERT_EQ(inteiras.size(), static_cast<qsizetype>(todas.size()));
        q->close();
        q->pageRows = 2;
        q->open();
        EXPECT_EQ(textos(), inteiras);
        const int divergencia = g->findColumn(QStringLiteral("DIVERGENCIA_PORTARIA_CAT"));
        EXPECT_EQ(g->cellText(0, divergencia), QStringLiteral("Sim"));
        EXPECT_EQ(g->cellText(g->rowCount() - 1, divergencia), QStringLiteral("Sim"));
        for (q->first(); !q->eof(); q->next())
            EXPECT_EQ((*q)[QStringLiteral("EXITE_C197_D197")].asInteger(), 2) << q->recNo();
        // The last line's adjustments, read when the grid reaches it.
        q->last();
        EXPECT_EQ(linhas(d.Qr_DebitoPortariaC197D197, {"COD_AJUSTE", "DECRICAO"}),
                  QStringList{QStringLiteral("SP10090720|NOTA ") + todas.back().nota});
        // Sorted by the accounting value, largest first, lines of the same value in their order.
        const int valor = g->findColumn(QStringLiteral("VALOR_CONTABIL"));
        const auto numero = [](const QString& texto) {
            QString t = texto;
            return t.remove(u'.').replace(u',', u'.').toDouble();
        };
        QStringList ordenadas = inteiras;
        std::stable_sort(ordenadas.begin(), ordenadas.end(), [&](const QString& a, const QString& b) {
            return numero(a.section(u'|', valor, valor)) > numero(b.section(u'|', valor, valor));
        });
        ASSERT_NE(ordenadas, inteiras);
        g->sortByColumn(valor, Qt::DescendingOrder);
        EXPECT_EQ(textos(), ordenadas);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// A procedure that fails reaches the error window; the waiting label stays and the period
// record is in edit mode again.
TEST_F(Portaria, AFailingProcedureIsReportedAndThePeriodStaysInEdit)
{
    fiscaltest::adminExec(QStringLiteral(
        "create or replace procedure pkg_apuracao_icms.atualiza_portaria_cat66(p_codigo_empresa numeric, "
        "  p_id_apuracao_icms numeric, p_data_inicial date, p_data_final date, "
        "  p_consolidar_empresa_cnpj numeric, p_tipo_nota varchar) "
        "language plpgsql as $$ begin raise exception 'portaria indisponível'; end $$"));
    noMes([&](TF_ApuracaoIcmsIPIDetalhe& d) {
        d.PageControl1->setCurrentWidget(d.TabSheet2);
        d.pgDebitos->setCurrentWidget(d.TabS_DebitoPortariaCAT);
        EXPECT_TRUE(d.lblPortariaDebito->isVisibleTo(d.TabS_DebitoPortariaCAT));
        EXPECT_TRUE(db::editing(*lista->MainTable));
    });
    SetUpTestSuite(); // the recording stand-in again for the other tests
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("portaria indisponível"))) << errors.first().toStdString();
}

// The GIA side leaves CFOP 5927 out for companies outside São Paulo and counts it for São Paulo.
TEST_F(Portaria, Cfop5927CountsInTheGiaOfSaoPauloOnly)
{
    FISCAL_REQUIRE_DB();
    auto conn = fiscaltest::TestDatabase::instance().connect();
    const QString item = admin->selectValue(QStringLiteral(
                                                "select min(i.id_item_nota) from tresk_nfe.item_nota i join tresk_nfe.nota_fiscal n "
                                                "on n.id_nota_fiscal = i.id_nota_fiscal where n.codigo_empresa = 4 "
                                                "and n.tipo_documento = 1 and n.situacao = 'A' and i.valor_icms > 0 "
                                                "and n.data_emissao between '2025-02-01' and '2025-02-28'"))
                             .toString();
    ASSERT_FALSE(item.isEmpty());
    const QString antes = admin->selectValue(QStringLiteral("select codigo_natureza_operacao from tresk_nfe.item_nota "
                                                            "where id_item_nota = %1")
                                                 .arg(item))
                              .toString();
    fiscaltest::adminExec(QStringLiteral("insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
                                         "select 5927, 'BAIXA DE ESTOQUE', 'S', 'DE' where not exists (select 1 from "
                                         "tresk_mat.natureza_operacao where codigo_natureza_operacao = 5927); "
                                         "update tresk_nfe.item_nota set codigo_natureza_operacao = 5927 where id_item_nota = %1")
                              .arg(item));
    const auto giaDoItem = [&] {
        db::Query q(*conn, fiscal::sqlText(QStringLiteral("apportionment/Qr_DebitoPortariaCAT.sql")));
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(4);
        q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(QDate(2025, 2, 1));
        q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(QDate(2025, 2, 28));
        q.open();
        double gia = 0, efd = 0;
        for (q.first(); !q.eof(); q.next())
            if (q[QStringLiteral("CFOP")].asString() == QLatin1String("5927")) {
                gia += q[QStringLiteral("VALOR_ICMS_GIA")].asFloat();
                efd += q[QStringLiteral("VALOR_ICMS")].asFloat();
            }
        return std::pair{gia, efd};
    };
    const auto sp = giaDoItem();
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set uf = 'MS' where codigo_empresa = 4"));
    const auto ms = giaDoItem();
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set uf = 'SP' where codigo_empresa = 4; "
                                         "update tresk_nfe.item_nota set codigo_natureza_operacao = %1 where id_item_nota = %2")
                              .arg(antes, item));
    EXPECT_GT(sp.first, 0);
    EXPECT_EQ(sp.first, sp.second);
    EXPECT_EQ(ms.first, 0);
    EXPECT_GT(ms.second, 0); // the C190 side counts it anyway
}

} // namespace
