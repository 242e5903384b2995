// The period-wide forms of the C100 family's hot queries (Q_Registro*Periodo) give, for every
// document of the period's C100 list and in the list's order, exactly the rows that the
// per-document query gives for that document alone. Checked on demo months of every company,
// each with entries and exits, cancelled documents, NFC-e, observations and ST items.

#include "SqlCatalog.h"
#include "TestDatabase.h"
#include "db/Query.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

QString rowText(db::Query& q)
{
    QStringList cells;
    for (int c = 0; c < q.fieldCount(); ++c)
        if (q.field(c).fieldName().compare(QLatin1String("efd_ordem"), Qt::CaseInsensitive) != 0)
            cells << (q.field(c).isNull() ? QStringLiteral("<null>") : q.field(c).rawText());
    return cells.join(u'|');
}

TEST(PeriodoTest, PeriodWideRowsAreThePerDocumentRowsInListOrder)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const QString c100 = fiscal::sqlText(QStringLiteral("efd/current/019/Q_RegistroC100.sql"));
    struct Month {
        int empresa;
        QDate inicio;
    } months[] = {{1, QDate(2025, 3, 1)}, {3, QDate(2025, 3, 1)}, {4, QDate(2024, 12, 1)}, {2, QDate(2025, 6, 1)}};
    const char* records[] = {"C130", "C160", "C170", "C190", "C195"};
    for (const Month& m : months) {
        conn->exec(QStringLiteral("DROP TABLE IF EXISTS pg_temp.efd_c100"));
        db::Query lista(*conn, QStringLiteral("CREATE TEMP TABLE efd_c100 AS SELECT q.*, row_number() over () efd_ordem "
                                              "FROM (\n") + c100 + QStringLiteral("\n) q"));
        lista.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(m.empresa);
        lista.paramByName(QStringLiteral("data_inicial")).setAsDate(m.inicio);
        lista.paramByName(QStringLiteral("data_final")).setAsDate(m.inicio.addMonths(1).addDays(-1));
        ASSERT_GT(lista.execSql(), 5) << m.empresa;

        db::Query docs(*conn, QStringLiteral("select id_nota_fiscal from pg_temp.efd_c100 order by efd_ordem"));
        docs.open();
        for (const char* r : records) {
            const QString rec = QString::fromLatin1(r);
            db::Query one(*conn, fiscal::sqlText(QStringLiteral("efd/current/019/Q_Registro%1.sql").arg(rec)));
            one.prepared = true;
            QStringList expected;
            for (docs.first(); !docs.eof(); docs.next()) {
                one.close();
                one.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(docs.field(0).value());
                one.open();
                for (one.first(); !one.eof(); one.next())
                    expected << rowText(one);
            }
            db::Query all(*conn, fiscal::sqlText(QStringLiteral("efd/current/019/Q_Registro%1Periodo.sql").arg(rec)));
            all.fetchRows = 7; // several blocks
            all.open();
            QStringList got;
            for (all.first(); !all.eof(); all.next())
                got << rowText(all);
            EXPECT_EQ(got, expected) << rec.toStdString() << " of company " << m.empresa;
            if (rec == QLatin1String("C170") || rec == QLatin1String("C190")) {
                EXPECT_FALSE(expected.isEmpty()) << rec.toStdString();
            }
        }
    }
}

} // namespace
