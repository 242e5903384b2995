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

// The copies' index of their rare rows: a query for the documents of another record, a
// contingency, model 01, an import or a sale under the destination state's rate can read it
// (its conditions imply the index's) and finds there the rows a scan finds. A layout whose
// queries do not read a column of the index's conditions gets its copies and the index all the
// same, without that condition.
TEST(FotografiaDoPeriodo, RareRowsAreIndexedWithTheColumnsTheCopyHas)
{
    FISCAL_REQUIRE_DB();
    const auto conn = TestDatabase::instance().connect();
    const QDate inicio(2025, 3, 1), fim(2025, 3, 31);
    const auto linhas = [&](const QString& t, const QString& condicao, bool indice) {
        conn->exec(QStringLiteral("SET enable_seqscan = %1").arg(indice ? QStringLiteral("off") : QStringLiteral("on")));
        conn->exec(QStringLiteral("SET enable_indexscan = %1").arg(indice ? QStringLiteral("on") : QStringLiteral("off")));
        conn->exec(QStringLiteral("SET enable_bitmapscan = %1").arg(indice ? QStringLiteral("on") : QStringLiteral("off")));
        // No order: an index read in item order would serve it better than the rare rows' one.
        const QString sql = QStringLiteral("select id_item_nota from %1 where %2").arg(t, condicao);
        const db::Result plano = conn->exec(QStringLiteral("explain ") + sql);
        QString texto;
        for (int i = 0; i < plano.rows(); ++i)
            texto += plano.text(i, 0) + u'\n';
        const db::Result r = conn->exec(QStringLiteral("select coalesce(string_agg(id_item_nota::text, ',' order by id_item_nota), '') from (%1) x").arg(sql));
        return std::pair{texto.contains(QStringLiteral("registro_efd_idx")), r.text(0, 0)};
    };
    const struct {
        const char* copia;
        const char* condicao;
        bool temLinhas; // the demo month has such rows
    } casos[] = {{"efd_nota_entrada", "registro_efd = 'C500'", true},
                 {"efd_nota_entrada", "registro_efd = 'D100'", true},
                 {"efd_nota_saida", "registro_efd = 'C400'", false},
                 {"efd_nota_saida", "registro_efd = 'C100' and forma_emissao in (2, 5)", false},
                 {"efd_nota_saida", "trim(modelo) = '01'", false},
                 {"efd_nota_entrada", "trim(modelo) in ('01', '04')", false},
                 {"efd_nota_entrada", "importacao = 1", false},
                 {"efd_nota_saida", "aliq_icms_interna_uf_destino > 0", false}};
    efd::takePeriodSnapshot(*conn, 3, inicio, fim);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condicao);
        const QString t = QStringLiteral("pg_temp.") + QLatin1String(c.copia);
        const auto [peloIndice, doIndice] = linhas(t, QLatin1String(c.condicao), true);
        const auto [porVarredura, daVarredura] = linhas(t, QLatin1String(c.condicao), false);
        EXPECT_TRUE(peloIndice);
        EXPECT_FALSE(porVarredura);
        EXPECT_EQ(doIndice, daVarredura);
        if (c.temLinhas) {
            EXPECT_FALSE(doIndice.isEmpty());
        }
    }

    // The queries of the 017 folder (and the fragments) do not name the goods' gross weight, which
    // 019's C160 reads.
    efd::takePeriodSnapshot(*conn, 3, inicio, fim, {QStringLiteral("efd/current/017")});
    EXPECT_EQ(valor(*conn, QStringLiteral("select count(*) from pg_attribute where attrelid = 'pg_temp.efd_nota_saida'::regclass "
                                          "and attname = 'peso_bruto'")),
              QLatin1String("0"));
    const auto [peloIndice, doIndice] = linhas(QStringLiteral("pg_temp.efd_nota_entrada"), QStringLiteral("registro_efd = 'D100'"), true);
    EXPECT_TRUE(peloIndice);
    EXPECT_FALSE(doIndice.isEmpty());
    conn->exec(QStringLiteral("RESET enable_seqscan"));
    conn->exec(QStringLiteral("RESET enable_indexscan"));
    conn->exec(QStringLiteral("RESET enable_bitmapscan"));
}
