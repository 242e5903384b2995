#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "efd/current/Run019.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

// Stock of demo company 4 and of its group: company 97 shares its CNPJ and state registration,
// company 96 only the CNPJ. Periods of company 4 steer block K:
// 951 Feb/2026 balances only (1), 952 Mar/2026 no block K, 953 Apr/2026 simplified (2),
// 954 Dec/2025 block K but no stock yet, 955 May/2026 layout switch null.
class BlocoKTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf) values "
            "(97, 'FILIAL MESMA IE', 'J', ' 41932805000150', '244187561216 ', 'SP'), "
            "(96, 'OUTRA IE', 'J', '41932805000150', '111111111111', 'SP'); "
            "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, id_tipo_item_efd) values "
            "(9801, 'Produto acabado', 'P', 'UN', 5), "
            "(9802, 'Materia-prima sem produto', 'M', 'UN', 2), "
            "(9803, 'Uso e consumo', 'M', 'UN', 8), "
            "(9804, 'Revenda zerada', 'M', 'UN', 1), "
            "(9805, 'Revenda de outra IE', 'M', 'UN', 1); "
            "insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, "
            "codigo_unidade_medida) values (9801, 'PA9801', 9801, 'Produto acabado', 1, 'KG'); "
            "insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, "
            "id_entidade_relacionada) values "
            "(9401, 4, 'Proprio', null, null), (9402, 97, 'Proprio filial', 0, null), "
            "(9403, 4, 'Em poder de terceiros', 1, 109), (9601, 96, 'Outra IE', 0, null); "
            "insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, "
            "quantidade) values "
            "(9401, 9801, date '2026-01-15', 'I', 100.5), (9401, 9801, date '2026-02-28', 'S', -20.25), "
            "(9401, 9801, date '2026-03-10', 'E', 1000), (9402, 9801, date '2026-02-01', 'E', 10), "
            "(9401, 9802, date '2026-01-15', 'I', 3.3333), (9403, 9802, date '2026-01-15', 'I', 7), "
            "(9401, 9803, date '2026-01-15', 'I', 50), "
            "(9401, 9804, date '2026-01-15', 'I', 5), (9401, 9804, date '2026-02-10', 'S', -5), "
            "(9601, 9805, date '2026-01-15', 'I', 9); "
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "data_final, atividade_preponderante, nome_contador, cpf_contador, crc_contador, gera_bloco_k, "
            "bloco_k_completo) values "
            "(951, 4, 'P', 2026, 2, date '2026-02-01', date '2026-02-28', 2, 'X', '1', '1', 1, 1), "
            "(952, 4, 'P', 2026, 3, date '2026-03-01', date '2026-03-31', 2, 'X', '1', '1', 0, 1), "
            "(953, 4, 'P', 2026, 4, date '2026-04-01', date '2026-04-30', 2, 'X', '1', '1', 1, 2), "
            "(954, 4, 'P', 2025, 12, date '2025-12-01', date '2025-12-31', 2, 'X', '1', '1', 1, 1), "
            "(955, 4, 'P', 2026, 5, date '2026-05-01', date '2026-05-31', 2, 'X', '1', '1', 1, null)"));
    }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
    }
    void TearDown() override
    {
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }
    // The lines of the file of a period.
    QStringList gera(int id, QDate d1, QDate d2)
    {
        const QString path = dir.filePath(QStringLiteral("efd%1.txt").arg(id));
        auto conn = TestDatabase::instance().connect();
        efd::Run019(*conn, 4, id, d1, d2, path, {}).execute();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    static QStringList comPrefixo(const QStringList& lines, const QString& prefixo)
    {
        QStringList out;
        for (const QString& l : lines)
            if (l.startsWith(prefixo))
                out << l;
        return out;
    }
    PGconn* host = nullptr;
    QTemporaryDir dir;
};

// Balances only: the group's own stock summed per item (company 97 included, 96 not), the stock
// held by a third party apart with its entity, a material without product as "M" + code, zero
// balances, consumption material and movements after the end left out.
TEST_F(BlocoKTest, SaldosDoGrupoNoFimDoPeriodo)
{
    const QStringList lines = gera(951, QDate(2026, 2, 1), QDate(2026, 2, 28));
    const QStringList esperado{
        line({"K001", "0"}),
        line({"K010", "2"}),
        line({"K100", "01022026", "28022026"}),
        line({"K200", "28022026", "M9802", "3,333", "0", ""}),
        line({"K200", "28022026", "M9802", "7,000", "1", "109"}),
        line({"K200", "28022026", "PA9801", "90,250", "0", ""}),
        line({"K990", "7"}),
    };
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|K")), esperado);
    const QStringList contagens{
        line({"9900", "K001", "1"}), line({"9900", "K010", "1"}), line({"9900", "K100", "1"}),
        line({"9900", "K200", "3"}), line({"9900", "K990", "1"}),
    };
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|9900|K")), contagens);
    // The collection pass puts the items, the product's unit and the holder into block 0.
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0200|M9802|")).size(), 1);
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0200|PA9801|")).size(), 1);
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0200|M9803|")).size(), 0);
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0190|KG|")).size(), 1);
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0150|109|")).size(), 1);
}

// Without block K, or with it but no stock at the end: the opener says "1" and K990 counts 2;
// nothing of block K reaches block 0.
TEST_F(BlocoKTest, SemMovimento)
{
    struct Caso {
        int id;
        QDate d1, d2;
    };
    for (const Caso& c : {Caso{952, QDate(2026, 3, 1), QDate(2026, 3, 31)},
                          Caso{954, QDate(2025, 12, 1), QDate(2025, 12, 31)}}) {
        SCOPED_TRACE(c.id);
        const QStringList lines = gera(c.id, c.d1, c.d2);
        EXPECT_EQ(comPrefixo(lines, QStringLiteral("|K")), (QStringList{line({"K001", "1"}), line({"K990", "2"})}));
        EXPECT_EQ(comPrefixo(lines, QStringLiteral("|9900|K")),
                  (QStringList{line({"9900", "K001", "1"}), line({"9900", "K990", "1"})}));
        EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0200|M9802|")).size(), 0);
        // December has documents of entity 109 of its own; March has none.
        if (c.id == 952) {
            EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0150|109|")).size(), 0);
        }
    }
}

// The layout indicator of K010 from the period's switch: 2 gives "0", null gives "2".
TEST_F(BlocoKTest, TipoDeLeiaute)
{
    const QStringList abril = gera(953, QDate(2026, 4, 1), QDate(2026, 4, 30));
    EXPECT_EQ(comPrefixo(abril, QStringLiteral("|K010|")), QStringList{line({"K010", "0"})});
    // April includes the March entry of 1000.
    EXPECT_EQ(comPrefixo(abril, QStringLiteral("|K200|30042026|PA9801|")),
              QStringList{line({"K200", "30042026", "PA9801", "1090,250", "0", ""})});
    const QStringList maio = gera(955, QDate(2026, 5, 1), QDate(2026, 5, 31));
    EXPECT_EQ(comPrefixo(maio, QStringLiteral("|K010|")), QStringList{line({"K010", "2"})});
}

} // namespace
