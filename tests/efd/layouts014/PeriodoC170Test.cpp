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
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

// The rows of both forms for the month, and the line of item 1600021 in the period-wide one.
struct Linhas {
    QStringList periodo, porDocumento;
    QString item;
};

Linhas linhasC170(db::Connection& conn, int leiaute, int empresa, const QDate& inicio)
{
    efd::takePeriodSnapshot(conn, empresa, inicio, inicio.addMonths(1).addDays(-1));
    conn.exec(QStringLiteral("DROP TABLE IF EXISTS pg_temp.efd_c100"));
    db::Query lista(conn, QStringLiteral("CREATE TEMP TABLE efd_c100 AS SELECT q.*, row_number() over () efd_ordem FROM (\n")
                              + efd::sqlDoLeiaute(leiaute, QStringLiteral("Q_RegistroC100")) + QStringLiteral("\n) q"));
    efdtest::bindPeriodo(lista, empresa, inicio);
    EXPECT_GT(lista.execSql(), 5);

    Linhas l;
    db::Query docs(conn, QStringLiteral("select id_nota_fiscal from pg_temp.efd_c100 order by efd_ordem"));
    docs.open();
    db::Query um(conn, efd::sqlDoLeiaute(leiaute, QStringLiteral("Q_RegistroC170")));
    um.prepared = true;
    for (docs.first(); !docs.eof(); docs.next()) {
        um.close();
        um.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(docs.field(0).value());
        um.open();
        for (um.first(); !um.eof(); um.next())
            l.porDocumento << efdtest::linhaSemOrdem(um);
    }
    db::Query todos(conn, efd::sqlDoLeiaute(leiaute, QStringLiteral("Q_RegistroC170Periodo")));
    todos.fetchRows = 7; // several blocks
    todos.open();
    for (todos.first(); !todos.eof(); todos.next()) {
        l.periodo << efdtest::linhaSemOrdem(todos);
        if (todos[QStringLiteral("id_item_nota")].rawText() == QLatin1String("1600021"))
            l.item = l.periodo.last();
    }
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
            const Linhas l = linhasC170(*conn, caso.leiaute, m.empresa, m.inicio);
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

} // namespace
