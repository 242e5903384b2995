// The apportionment tables as the tax user meets them: the sequences it draws ids from, the
// rights the windows need, and what goes with a period when it is deleted.

#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

// Runs a statement that should fail inside the open transaction, and returns its SQLSTATE
// (empty when it did not fail); the transaction stays usable.
QString failureOf(db::Connection& c, const QString& sql, const QVariantMap& params = {})
{
    c.exec(QStringLiteral("savepoint probe"));
    try {
        c.exec(sql, params);
    } catch (const db::Error& e) {
        c.exec(QStringLiteral("rollback to savepoint probe"));
        return e.sqlState();
    }
    c.exec(QStringLiteral("release savepoint probe"));
    return {};
}

int count(db::Connection& c, const QString& sql, const QVariantMap& params)
{
    return c.selectValue(sql, params).toInt();
}

class ApportionmentTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect();
        conn->startTransaction();
    }
    void TearDown() override
    {
        if (conn && conn->inTransaction())
            conn->rollback(); // leaves the clone as the demo made it
    }

    // A new open period of company 1 as the period list writes it, id from the sequence.
    qint64 newPeriod(const QDate& start, const QDate& end)
    {
        const qint64 id = conn->nextSequenceValue(QStringLiteral("TRESK_FIS.SQ_APURACAO_ICMS"));
        conn->exec(QStringLiteral("insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo,"
                                  "  data_inicial, data_final, ano, mes)"
                                  " values (:id, 1, 'P', :ini, :fim, :ano, :mes)"),
                   {{QStringLiteral("id"), id}, {QStringLiteral("ini"), start}, {QStringLiteral("fim"), end},
                    {QStringLiteral("ano"), start.year()}, {QStringLiteral("mes"), start.month()}});
        return id;
    }
    qint64 newLine(qint64 period, int history, double value, const QVariant& copiedFrom = {})
    {
        const qint64 id = conn->nextSequenceValue(QStringLiteral("TRESK_FIS.SQ_APURACAO_ICMS_ITEM"));
        conn->exec(QStringLiteral("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item,"
                                  "  id_apuracao_icms, id_historico_icms, codigo_ajuste, valor, origem,"
                                  "  id_apuracao_icms_item_parcial)"
                                  " values (:id, :p, :h, 'MS000001', :v, 'M', :copia)"),
                   {{QStringLiteral("id"), id}, {QStringLiteral("p"), period}, {QStringLiteral("h"), history},
                    {QStringLiteral("v"), value}, {QStringLiteral("copia"), copiedFrom}});
        return id;
    }

    std::unique_ptr<db::Connection> conn;
};

TEST_F(ApportionmentTables, TaxUserDrawsFromEverySequence)
{
    for (const char* name :
         {"TRESK_FIS.SQ_APURACAO_ICMS", "TRESK_FIS.SQ_RELACIONA_APURACAO_ICMS", "TRESK_FIS.SQ_APURACAO_ICMS_ITEM",
          "TRESK_FIS.SQ_APURACAO_IPI_ITEM", "TRESK_FIS.SQ_APURACAO_ICMS_ST_ITEM", "TRESK_FIS.SQ_APURACAO_DIFAL_ITEM",
          "TRESK_FIS.SQ_HIST_ICMS_DOCS", "TRESK_FIS.SQ_HIST_ICMS_DOC_ITENS", "TRESK_FIS.SQ_HIST_ICMS_INF_ADICIONAL",
          "TRESK_FIS.SQ_RESSARCIMENTO", "TRESK_FIS.SQ_INVENTARIO_EFD", "TRESK_FIS.SQ_DIEF_ANEXO_III"}) {
        SCOPED_TRACE(name);
        const qint64 first = conn->nextSequenceValue(QString::fromLatin1(name));
        EXPECT_GT(first, 0);
        EXPECT_EQ(conn->nextSequenceValue(QString::fromLatin1(name)), first + 1);
    }
}

TEST_F(ApportionmentTables, DeletingAPeriodTakesEverythingOfItAlong)
{
    const qint64 period = newPeriod(QDate(2025, 1, 1), QDate(2025, 1, 31));
    const QVariantMap p{{QStringLiteral("p"), period}};
    const qint64 line = newLine(period, 5, 150.25);
    const QVariantMap l{{QStringLiteral("l"), line}};
    conn->exec(QStringLiteral("insert into tresk_fis.historico_icms_doc (id_historico_icms_doc, id_apuracao_icms_item,"
                              "  tipo, modelo, serie, numero_documento, emissao)"
                              " values (nextval('tresk_fis.sq_hist_icms_docs'), :l, 'E', 1, '1', 4512, date '2025-01-10')"),
               l);
    conn->exec(QStringLiteral("insert into tresk_fis.historico_icms_doc_itens (id_historico_icms_doc, codigo_material, valor_ajuste)"
                              " select id_historico_icms_doc, 1001, 150.25 from tresk_fis.historico_icms_doc"
                              "  where id_apuracao_icms_item = :l"),
               l);
    conn->exec(QStringLiteral("insert into tresk_fis.historico_icms_inf_adicionais (id_apuracao_icms_item,"
                              "  numero_processo, origem_processo, descricao) values (:l, '0012025', 0, 'Processo')"),
               l);
    conn->exec(QStringLiteral("insert into tresk_fis.ressarcimento (id_apuracao_icms_item, tipo_tabela, ie, valor)"
                              " values (:l, 'Q25', '283479159', 80)"),
               l);
    // IPI row and line (IPI lines belong to the period's IPI row)
    conn->exec(QStringLiteral("insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) values (:p, 1)"), p);
    conn->exec(QStringLiteral("insert into tresk_fis.apuracao_ipi_item (id_apuracao_ipi, id_historico_ipi, valor)"
                              " values (:p, 1, 10)"),
               p);
    // per-state rows as the packages write them: ids from the database
    conn->exec(QStringLiteral("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf, valor_saida) values (:p, 'SP', 500)"), p);
    conn->exec(QStringLiteral("insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st, id_apuracao_icms, id_historico_icms, valor)"
                              " select id_apuracao_icms_st, :p, 20, 5 from tresk_fis.apuracao_icms_st where id_apuracao_icms = :p"),
               p);
    conn->exec(QStringLiteral("insert into tresk_fis.apuracao_difal (id_apuracao_icms, uf, origem, valor_saida_difal)"
                              " values (:p, 'SP', 'D', 40), (:p, 'SP', 'F', 8)"),
               p);
    conn->exec(QStringLiteral("insert into tresk_fis.apuracao_difal_item (id_apuracao_difal, id_historico_icms, valor)"
                              " select id_apuracao_difal, 30, 2 from tresk_fis.apuracao_difal where id_apuracao_icms = :p"),
               p);

    const QString everything = QStringLiteral(
        "select (select count(*) from tresk_fis.apuracao_icms_item where id_apuracao_icms = :p)"
        "     + (select count(*) from tresk_fis.historico_icms_doc d join tresk_fis.apuracao_icms_item i"
        "          using (id_apuracao_icms_item) where i.id_apuracao_icms = :p)"
        "     + (select count(*) from tresk_fis.historico_icms_doc_itens t join tresk_fis.historico_icms_doc d"
        "          using (id_historico_icms_doc) where d.id_apuracao_icms_item = :l)"
        "     + (select count(*) from tresk_fis.historico_icms_inf_adicionais where id_apuracao_icms_item = :l)"
        "     + (select count(*) from tresk_fis.ressarcimento where id_apuracao_icms_item = :l)"
        "     + (select count(*) from tresk_fis.apuracao_ipi where id_apuracao_ipi = :p)"
        "     + (select count(*) from tresk_fis.apuracao_ipi_item where id_apuracao_ipi = :p)"
        "     + (select count(*) from tresk_fis.apuracao_icms_st where id_apuracao_icms = :p)"
        "     + (select count(*) from tresk_fis.apuracao_icms_st_item where id_apuracao_icms = :p)"
        "     + (select count(*) from tresk_fis.apuracao_difal where id_apuracao_icms = :p)"
        "     + (select count(*) from tresk_fis.apuracao_difal_item where id_apuracao_difal in"
        "          (select id_apuracao_difal from tresk_fis.apuracao_difal where id_apuracao_icms = :p))");
    const QVariantMap both{{QStringLiteral("p"), period}, {QStringLiteral("l"), line}};
    ASSERT_EQ(count(*conn, everything, both), 13);

    conn->exec(QStringLiteral("delete from tresk_fis.apuracao_icms where id_apuracao_icms = :p"), p);
    EXPECT_EQ(count(*conn, everything, both), 0);
}

TEST_F(ApportionmentTables, PartialPeriodsAndTheirCopiedLines)
{
    const qint64 main = newPeriod(QDate(2025, 2, 1), QDate(2025, 2, 28));
    const qint64 partial = newPeriod(QDate(2025, 2, 1), QDate(2025, 2, 14));
    conn->exec(QStringLiteral("insert into tresk_fis.relacionamento_apuracao_icms (id_relacionamento_apuracao,"
                              "  id_apuracao_icms_parcial, id_apuracao_icms_principal)"
                              " values (nextval('tresk_fis.sq_relaciona_apuracao_icms'), :parcial, :principal)"),
               {{QStringLiteral("parcial"), partial}, {QStringLiteral("principal"), main}});

    // One link per partial period, and a period is not its own partial period.
    EXPECT_EQ(failureOf(*conn, QStringLiteral("insert into tresk_fis.relacionamento_apuracao_icms"
                                              " (id_apuracao_icms_parcial, id_apuracao_icms_principal) values (:p, :m)"),
                        {{QStringLiteral("p"), partial}, {QStringLiteral("m"), main}}),
              QStringLiteral("23505"));
    EXPECT_EQ(failureOf(*conn, QStringLiteral("insert into tresk_fis.relacionamento_apuracao_icms"
                                              " (id_apuracao_icms_parcial, id_apuracao_icms_principal) values (:m, :m)"),
                        {{QStringLiteral("m"), main}}),
              QStringLiteral("23514"));

    // A line of the partial period copied into the main period goes with its source.
    const qint64 own = newLine(main, 1, 30);
    const qint64 source = newLine(partial, 1, 70);
    newLine(main, 1, 70, source);
    conn->exec(QStringLiteral("delete from tresk_fis.apuracao_icms_item where id_apuracao_icms_item = :s"),
               {{QStringLiteral("s"), source}});
    EXPECT_EQ(conn->selectValue(QStringLiteral("select string_agg(id_apuracao_icms_item::text, ',')"
                                               "  from tresk_fis.apuracao_icms_item where id_apuracao_icms = :m"),
                                {{QStringLiteral("m"), main}})
                  .toLongLong(),
              own);

    // The main period cannot go while a partial period hangs on it; the partial period can,
    // and takes its link along.
    EXPECT_EQ(failureOf(*conn, QStringLiteral("delete from tresk_fis.apuracao_icms where id_apuracao_icms = :m"),
                        {{QStringLiteral("m"), main}}),
              QStringLiteral("23503"));
    conn->exec(QStringLiteral("delete from tresk_fis.apuracao_icms where id_apuracao_icms = :p"),
               {{QStringLiteral("p"), partial}});
    EXPECT_EQ(count(*conn, QStringLiteral("select count(*) from tresk_fis.relacionamento_apuracao_icms"
                                          " where id_apuracao_icms_principal = :m"),
                    {{QStringLiteral("m"), main}}),
              0);
    EXPECT_EQ(failureOf(*conn, QStringLiteral("delete from tresk_fis.apuracao_icms where id_apuracao_icms = :m"),
                        {{QStringLiteral("m"), main}}),
              QString());
}

TEST_F(ApportionmentTables, RegistryIsReadOnlyForTheTaxUser)
{
    EXPECT_GT(count(*conn, QStringLiteral("select count(*) from tresk_fis.historico_icms"), {}), 0);
    EXPECT_EQ(failureOf(*conn, QStringLiteral("insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo)"
                                              " values (900, 'X', 'D')")),
              QStringLiteral("42501"));
    EXPECT_EQ(failureOf(*conn, QStringLiteral("update tresk_fis.historico_ipi set descricao = 'X'")), QStringLiteral("42501"));
    EXPECT_EQ(failureOf(*conn, QStringLiteral("delete from tresk_fis.tabela_obrigacao_icms")), QStringLiteral("42501"));
    EXPECT_EQ(failureOf(*conn, QStringLiteral("update tresk_fis.parametro_livros set codigo_receita_difal = null")),
              QStringLiteral("42501"));
    EXPECT_EQ(failureOf(*conn, QStringLiteral("update tresk_fis.empresa set uf = 'SP'")), QStringLiteral("42501"));
}

TEST_F(ApportionmentTables, LineValuesAndStatesAreChecked)
{
    const qint64 period = newPeriod(QDate(2025, 3, 1), QDate(2025, 3, 31));
    const QVariantMap p{{QStringLiteral("p"), period}};
    // a line needs an existing history code
    EXPECT_EQ(failureOf(*conn, QStringLiteral("insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor)"
                                              " values (:p, 98765, 1)"),
                        p),
              QStringLiteral("23503"));
    // one ICMS ST row per state, one DIFAL row per state and origin
    conn->exec(QStringLiteral("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf) values (:p, 'PR')"), p);
    EXPECT_EQ(failureOf(*conn, QStringLiteral("insert into tresk_fis.apuracao_icms_st (id_apuracao_icms, uf) values (:p, 'PR')"), p),
              QStringLiteral("23505"));
    EXPECT_EQ(failureOf(*conn, QStringLiteral("insert into tresk_fis.apuracao_difal (id_apuracao_icms, uf, origem) values (:p, 'PR', 'X')"), p),
              QStringLiteral("23514"));
    // an end before the start is no period
    EXPECT_EQ(failureOf(*conn, QStringLiteral("update tresk_fis.apuracao_icms set data_final = date '2025-02-28'"
                                              " where id_apuracao_icms = :p"),
                        p),
              QStringLiteral("23514"));
}

} // namespace
