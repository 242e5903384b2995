// The period's copies of the document views: the views' rows of the period, taken with the
// copy's own planner settings, which the session gets back afterwards.
#include "TestDatabase.h"
#include "db/Connection.h"
#include "efd/engine/PeriodSnapshot.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

QString valor(db::Connection& c, const QString& sql)
{
    return c.exec(sql).text(0, 0);
}

} // namespace

// March 2025 of company 3 (hand-made exits and entries, cancelled ones among them): the copies
// hold the views' rows of the period, every column alike. The session's settings stand as
// they were, below and above what the copy takes for itself.
TEST(FotografiaDoPeriodo, CopiesAreTheViewsRowsAndTheSessionKeepsItsSettings)
{
    FISCAL_REQUIRE_DB();
    const auto conn = TestDatabase::instance().connect();
    const QDate inicio(2025, 3, 1), fim(2025, 3, 31);
    const struct {
        const char* trabalhadores;
        const char* limiar;
    } sessoes[] = {{"2", "8MB"}, {"0", "512kB"}, {"8", "64kB"}};
    for (const auto& s : sessoes) {
        SCOPED_TRACE(s.trabalhadores);
        conn->exec(QStringLiteral("SET max_parallel_workers_per_gather = %1").arg(QLatin1String(s.trabalhadores)));
        conn->exec(QStringLiteral("SET min_parallel_table_scan_size = '%1'").arg(QLatin1String(s.limiar)));
        efd::takePeriodSnapshot(*conn, 3, inicio, fim);
        EXPECT_EQ(valor(*conn, QStringLiteral("SHOW max_parallel_workers_per_gather")), QLatin1String(s.trabalhadores));
        EXPECT_EQ(valor(*conn, QStringLiteral("SHOW min_parallel_table_scan_size")), QLatin1String(s.limiar));
    }
    const QString periodo = QStringLiteral(
        "where codigo_empresa = 3 and (data_emissao between date '2025-03-01' and date '2025-03-31' "
        "or data_saida_entrada between date '2025-03-01' and date '2025-03-31')");
    for (const auto& [visao, copia] : {std::pair{"v_nota_saida_icms", "efd_nota_saida"},
                                       std::pair{"v_nota_entrada_icms", "efd_nota_entrada"}}) {
        SCOPED_TRACE(visao);
        const QString v = QStringLiteral("tresk_fis.") + QLatin1String(visao);
        const QString t = QStringLiteral("pg_temp.") + QLatin1String(copia);
        EXPECT_NE(valor(*conn, QStringLiteral("select count(*) from %1").arg(t)), QLatin1String("0"));
        EXPECT_EQ(valor(*conn, QStringLiteral("select count(*) from (select * from %1 %2 except all select * from %3) x")
                                   .arg(v, periodo, t)),
                  QLatin1String("0"));
        EXPECT_EQ(valor(*conn, QStringLiteral("select count(*) from (select * from %3 except all select * from %1 %2) x")
                                   .arg(v, periodo, t)),
                  QLatin1String("0"));
    }
}
