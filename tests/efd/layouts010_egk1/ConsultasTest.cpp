// Every record query of blocks E, G, K and 1 opens in every layout, also those that the
// fixtures' data do not reach (a layout's own file is otherwise only read when it has rows).
#include "Egk1Fixture.h"

#include "GlobalRoutines.h"

namespace {

using fiscaltest::TestDatabase;

TEST(Consultas010, AbremEmTodosOsLeiautes)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const QVariantMap valores{
        {"tem_movimento", 1}, {"p_id_apuracao_icms", 1}, {"id_apuracao_icms_st", 1}, {"uf", "SP"},
        {"id_apuracao_difal", 1}, {"p_id_apuracao_difal", 1}, {"TIPO_MOV", "SI"}, {"ID_BEM", 1},
        {"ID_NOTA_FISCAL", 1}, {"ID_ITEM_NOTA", 1}, {"id_invoice", 1}, {"gera_bloco_1400", 1},
        {"IND_EXP", "N"}, {"IND_VA", "N"}, {"IND_CART", "N"}, {"IND_FORM", "N"}, {"NUM_DOC_INI", 1.0},
        {"NUM_DOC_FIM", 9.0}, {"QTD_LIN_K", 2}, {"codigo_produto", "10010"}, {"peso_produzido", "1"},
        {"quantidade", 1.0}, {"id_tabela_pcp", 1}, {"data_consumo", QDate(2024, 12, 31)}, {"tipo_agrupamento", 1}};
    const QStringList nomes{
        "E001", "E100", "E110", "E111", "E116", "E200", "E210", "E220", "E250", "E300", "E310", "E311", "E316",
        "E500", "E510", "E520", "G001", "G110", "G125", "G130", "G140", "K001", "K100", "K200", "K220", "K230",
        "K235_DESOSSA", "K235_TENDAL", "K235_MIUDOS", "K235_Insumos", "K250", "K255", "K990", "1001", "1010",
        "1100", "1105", "1400", "1600", "1700", "1710"};
    for (int leiaute : {10, 11, 12, 13}) {
        efd::Opcoes010 opcoes;
        opcoes.leiaute = leiaute;
        efd::Run010 run(*conn, 1, 1, QDate(2024, 12, 1), QDate(2024, 12, 31), QStringLiteral("/dev/null"), opcoes);
        for (const QString& nome : nomes) {
            const QString q = QStringLiteral("Q_Registro") + nome;
            if (nome == QLatin1String("K230")) // its sections are switched before every opening
                fiscal::AlternaBlocosSQL(run.query(q), {"CRITERIO-A", "CRITERIO-B", "CRITERIO-E", "CRITERIO-F"}, false);
            EXPECT_NO_THROW(run.open(q, valores)) << q.toStdString() << " " << leiaute;
        }
    }
}

} // namespace
