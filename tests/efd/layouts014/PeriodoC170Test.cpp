// The period-wide C170 of the layouts whose items the layout-019 form does not give (014 and
// 015 cut the amounts, 017 rounds them and codes an exit's item by its product alone) gives, for
// every document of the layout's C100 list and in the list's order, exactly the rows of the
// layout's per-document C170. Checked on demo months, one exit item changed so that the layouts'
// rules show: amounts of three decimals, and a material in place of its product code.

#include "../LinhasDoPeriodo.h"
#include "SqlCatalog.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "efd/current/Run019.h"
#include "efd/engine/PeriodSnapshot.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

// The rows of both forms for the month, and the line of item 1600021 in the period-wide C170.
struct Linhas {
    QStringList periodo, porDocumento;
    QString item;
};

// The layout's C100 list of the month in pg_temp.efd_c100, as the run makes it.
void listaC100(db::Connection& conn, int leiaute, int empresa, const QDate& inicio)
{
    efd::takePeriodSnapshot(conn, empresa, inicio, inicio.addMonths(1).addDays(-1));
    EXPECT_GT(efdtest::listaC100(conn, efd::sqlDoLeiaute(leiaute, QStringLiteral("Q_RegistroC100")), empresa, inicio), 5);
}

// The rows of the per-document query for each call in turn; `porLinha` sees each row.
QStringList porChamada(db::Connection& conn, const QString& sql, const QList<QVariantMap>& chamadas,
                       const std::function<void(db::Query&)>& porLinha = {})
{
    QStringList linhas;
    db::Query um(conn, sql);
    um.prepared = true;
    for (const QVariantMap& params : chamadas) {
        um.close();
        for (auto it = params.constBegin(); it != params.constEnd(); ++it)
            um.paramByName(it.key()).setValue(it.value());
        um.open();
        for (um.first(); !um.eof(); um.next()) {
            linhas << efdtest::linhaSemOrdem(um);
            if (porLinha)
                porLinha(um);
        }
    }
    return linhas;
}

QStringList todas(db::Connection& conn, const QString& sql, QString* item = nullptr)
{
    QStringList linhas;
    db::Query q(conn, sql);
    q.fetchRows = 7; // several blocks
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        linhas << efdtest::linhaSemOrdem(q);
        if (item && q.findField(QStringLiteral("id_item_nota"))
            && q[QStringLiteral("id_item_nota")].rawText() == QLatin1String("1600021"))
            *item = linhas.last();
    }
    return linhas;
}

QList<QVariantMap> documentos(db::Connection& conn)
{
    QList<QVariantMap> docs;
    db::Query q(conn, QStringLiteral("select id_nota_fiscal from pg_temp.efd_c100 order by efd_ordem"));
    q.open();
    for (q.first(); !q.eof(); q.next())
        docs << QVariantMap{{QStringLiteral("ID_NOTA_FISCAL"), q.field(0).value()}};
    return docs;
}

// A family of one parameter, the document (C113, C170, C190).
Linhas linhasDe(db::Connection& conn, int leiaute, const QString& consulta)
{
    Linhas l;
    l.porDocumento = porChamada(conn, efd::sqlDoLeiaute(leiaute, consulta), documentos(conn));
    l.periodo = todas(conn, efd::sqlDoLeiaute(leiaute, consulta + QStringLiteral("Periodo")), &l.item);
    return l;
}

// C191 under each C190 line, asked per line with the line's group as the run asks it, and
// period-wide over the numbered lines (pg_temp.efd_c190).
Linhas linhasC191(db::Connection& conn, int leiaute)
{
    QList<QVariantMap> grupos;
    const auto grupo = [&grupos](const QVariant& id) {
        return [&grupos, id](db::Query& g) {
            const auto exato = [&g](const char* c) {
                const db::Field& f = g[QString::fromLatin1(c)];
                return f.isNull() ? QVariant() : QVariant(f.rawText());
            };
            grupos << QVariantMap{{QStringLiteral("ID_NOTA_FISCAL"), id},
                                  {QStringLiteral("CST_ICMS"), exato("grupo_cst_icms")},
                                  {QStringLiteral("CFOP"), exato("grupo_cfop")},
                                  {QStringLiteral("ALIQUOTA_ICMS"), exato("grupo_aliquota_icms")},
                                  {QStringLiteral("MONOFASICA"), g[QStringLiteral("grupo_monofasica")].asInteger()}};
        };
    };
    const QString c190 = efd::sqlDoLeiaute(leiaute, QStringLiteral("Q_RegistroC190"));
    for (const QVariantMap& doc : documentos(conn))
        porChamada(conn, c190, {doc}, grupo(doc.value(QStringLiteral("ID_NOTA_FISCAL"))));
    Linhas l;
    l.porDocumento = porChamada(conn, efd::sqlDoLeiaute(leiaute, QStringLiteral("Q_RegistroC191")), grupos);
    conn.exec(QStringLiteral("DROP TABLE IF EXISTS pg_temp.efd_c190"));
    db::Query linhas(conn, QStringLiteral("CREATE TEMP TABLE efd_c190 AS SELECT q.*, row_number() over () efd_linha FROM (\n")
                               + efd::sqlDoLeiaute(leiaute, QStringLiteral("Q_RegistroC190Periodo")) + QStringLiteral("\n) q"));
    linhas.execSql();
    for (const QString& linha : todas(conn, efd::sqlDoLeiaute(leiaute, QStringLiteral("Q_RegistroC191Periodo"))))
        l.periodo << linha.section(u'|', 0, 3); // without the line's number
    return l;
}

TEST(PeriodoC170Test, PeriodWideItemsAreTheLayoutsPerDocumentItems)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->startTransaction(); // the demo item changes for this test alone
    conn->exec(QStringLiteral("update tresk_nfe.item_nota set codigo_produto = null, codigo_material = 1001, "
                              "base_calculo_icms = 800.005, valor_icms = 96.006 where id_item_nota = 1600021"));
    struct Month {
        int empresa;
        QDate inicio;
    } months[] = {{3, QDate(2026, 8, 1)}, {1, QDate(2025, 3, 1)}, {4, QDate(2024, 12, 1)}};
    // The changed item's code, base and ICMS (fields 3, 13 and 15 of the line) by layout.
    const struct {
        int leiaute;
        const char* codigo;
        const char* base;
        const char* icms;
    } casos[] = {{14, "M1001", "800,00", "96,00"}, {15, "M1001", "800,00", "96,00"}, {17, " ", "800,01", "96,01"}};
    for (const auto& caso : casos)
        for (const Month& m : months) {
            SCOPED_TRACE(testing::Message() << "layout " << caso.leiaute << ", company " << m.empresa);
            listaC100(*conn, caso.leiaute, m.empresa, m.inicio);
            const Linhas l = linhasDe(*conn, caso.leiaute, QStringLiteral("Q_RegistroC170"));
            EXPECT_FALSE(l.porDocumento.isEmpty());
            EXPECT_EQ(l.periodo, l.porDocumento);
            if (m.empresa != 3)
                continue;
            const QStringList f = l.item.split(u'|');
            ASSERT_GT(f.size(), 15) << l.item.toStdString();
            EXPECT_EQ(f[2], QLatin1String(caso.codigo));
            EXPECT_EQ(f[12], QLatin1String(caso.base));
            EXPECT_EQ(f[14], QLatin1String(caso.icms));
        }
    conn->rollback();
}

// C110, C113, C190 and C191 of 014, 015 and 017 (and C195 of 014 and 015) read period-wide give
// the per-document rows. Every item pays the poverty fund and the exit item is single-phase: the
// layouts' C190 keeps single-phase items in their group (019 gives them a line of their own), and
// in 014 and 015 the group's C191 sums their fund with the others'. The list's first documents get
// two observations each, the later one a rate difference: C195 lists it first (by its kind, then
// by observation).
TEST(PeriodoC170Test, PeriodWideAnalyticAndReferencedDocumentsAreTheLayoutsPerDocumentOnes)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->startTransaction();
    conn->exec(QStringLiteral("update tresk_nfe.item_nota set tributacao_monofasica = 1 where id_item_nota = 1600021"));
    conn->exec(QStringLiteral("update tresk_nfe.item_nota set valor_combate_pobreza = 5.5"));
    const struct {
        int empresa;
        QDate inicio;
    } months[] = {{3, QDate(2026, 8, 1)}, {1, QDate(2025, 3, 1)}, {4, QDate(2024, 12, 1)}};
    int c190 = 0, c191 = 0, c195 = 0;
    for (int leiaute : {14, 15, 17})
        for (const auto& m : months) {
            SCOPED_TRACE(testing::Message() << "layout " << leiaute << ", company " << m.empresa);
            listaC100(*conn, leiaute, m.empresa, m.inicio);
            for (const char* consulta : {"Q_RegistroC110", "Q_RegistroC113", "Q_RegistroC190"}) {
                const Linhas l = linhasDe(*conn, leiaute, QString::fromLatin1(consulta));
                EXPECT_EQ(l.periodo, l.porDocumento) << consulta;
                if (QByteArray(consulta).endsWith("C190"))
                    c190 += int(l.periodo.size());
            }
            if (leiaute != 17) {
                conn->exec(QStringLiteral(
                    "insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) "
                    "select 9000000000 + d.id_nota_fiscal * 10 + k, d.id_nota_fiscal, "
                    "       case k when 1 then 'Entrega no balcao' else 'Dif. Aliquota no vr de R$ 1,00' end "
                    "  from (select id_nota_fiscal from pg_temp.efd_c100 where id_nota_fiscal is not null "
                    "         order by efd_ordem limit 3) d "
                    " cross join generate_series(1, 2) k "
                    "on conflict do nothing"));
                const Linhas l = linhasDe(*conn, leiaute, QStringLiteral("Q_RegistroC195"));
                EXPECT_EQ(l.periodo, l.porDocumento);
                c195 += int(l.periodo.size());
            }
            const Linhas fundos = linhasC191(*conn, leiaute);
            EXPECT_EQ(fundos.periodo, fundos.porDocumento);
            c191 += int(fundos.porDocumento.size());
        }
    EXPECT_GT(c190, 0);
    EXPECT_GT(c191, 0); // the fund shows
    EXPECT_GE(c195, 12); // two observations of three documents, two layouts
    conn->rollback();
}

// A single-phase exit whose item alone pays the poverty fund (5,50, CST 000): layouts 014, 015
// and 017 keep the item in its C190 group and its fund in that group's C191, as the own
// operations' fund, asked per C190 line as the run asks it and period-wide.
TEST(PeriodoC170Test, SinglePhaseExitKeepsItsPovertyFundInC191)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->startTransaction();
    conn->exec(QStringLiteral("update tresk_nfe.item_nota set tributacao_monofasica = 1 where id_item_nota = 1600021"));
    conn->exec(QStringLiteral(
        "update tresk_nfe.item_nota set valor_combate_pobreza = case when id_item_nota = 1600021 then 5.5 end"));
    for (int leiaute : {14, 15, 17}) {
        SCOPED_TRACE(leiaute);
        listaC100(*conn, leiaute, 3, QDate(2026, 8, 1));
        const Linhas fundos = linhasC191(*conn, leiaute);
        EXPECT_EQ(fundos.porDocumento, QStringList{QStringLiteral("C191|5,50|0,00|0,00")});
        EXPECT_EQ(fundos.periodo, fundos.porDocumento);
    }
    conn->rollback();
}

} // namespace
