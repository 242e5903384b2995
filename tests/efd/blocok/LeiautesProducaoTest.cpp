// Block K rules that differ by layout, on the demo plant (company 14, March 2026) with what its
// month does not show:
//   on 16/03, the day of the joint order 140108 (FIGA 15 and CORA 8 of slaughter yield), a
//   slaughter lot of two cattle carcasses and one of a pig, both on the plant's slaughter line
//   and on a cattle purchase order of that line, not closed (so that no K230 takes them);
//   the pig is received as SUIN, raw material of no group;
//   a yield weighing of 4 kg of liver and a manual stock entry of 3 kg of liver, both for the
//   offal order 140104, which is not joint;
//   order 140122, joint, deboning TRAS 50 kg into CORT 45 kg from 21/03 and still open;
//   order 140123, reprocessing CORT 22 kg into 20 kg from 24/03, still open, with 3 bags;
//   company 16, of the plant's CNPJ under another state registration, with a joint order of
//   25/03 on its own slaughter line: CORA 4 kg.
#include "ProducaoFixture.h"

#include "SqlCatalog.h"
#include "db/Query.h"
#include "efd/layouts010/Run010.h"

#include <QRegularExpression>

namespace {

using blocok::comPrefixo;
using blocok::line;

class LeiautesProducaoTest : public blocok::ProducaoFixture {
protected:
    static void SetUpTestSuite()
    {
        if (!fiscaltest::TestDatabase::available())
            return;
        exec(QStringLiteral(
            "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, "
            "id_tipo_item_efd) values (1415, 'Suino vivo para abate', 'P', 'UN', 2); "
            "insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, "
            "codigo_unidade_medida, id_grupo) values (1415, 'SUIN', 1415, 'Suino vivo', 1, 'UN', 1401); "
            "insert into tresk_pec.especie_gado (id_especie_gado, descricao, codigo_material_recebimento, "
            "sequencial_produto) values (1402, 'Suino', 1415, 1402); "
            "insert into tresk_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_ordem, "
            "id_linha_producao) values (1402, 14, '2026-03-15', 1401); "
            "insert into tresk_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, id_linha_producao, id_especie_gado, "
            "data) values (1402, 1402, 1401, 1401, '2026-03-16'), (1403, 1402, 1401, 1402, '2026-03-16'); "
            "insert into tresk_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1, peso2) values "
            "(140201, 1402, 125, 125), (140202, 1402, 126, 124), (140301, 1403, 45, 45); "
            "insert into tresk_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "quantidade_produzida) values (140194, 140104, 1406, 20); "
            "insert into tresk_pcp.pesagem_produto (id_pesagem_produto, id_tabela_pcp, sequencial_produto, "
            "id_parametro_lote, codigo_almoxarifado, data_pesagem, peso) values "
            "(1401041, 140104, 1406, 1402, 1401, '2026-03-16 10:00', 4); "
            "insert into tresk_mat.conta_corrente_estoque (sequencial_estoque, codigo_material, codigo_almoxarifado, "
            "data_saldo, operacao, origem, quantidade, id_item_tabela_pcp) values "
            "(1401941, 1406, 1401, '2026-03-16', 'E', 'M', 3, 140194); "
            "insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, "
            "producao_conjunta, id_linha_producao, id_familia) values "
            "(140122, '2026-03-21 06:00', null, 'P', 1, 1402, 1401), "
            "(140123, '2026-03-24 06:00', null, 'R', 0, 1402, 1401); "
            "insert into tresk_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) values "
            "(140122, 140122, 1405), (140123, 140123, 1405); "
            "insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, "
            "codigo_almoxarifado, id_parametro_lote, especie_movimento, data_producao, peso, quantidade) values "
            "(1401221, 140122, 1405, 1401, 1401, 'PRD', '2026-03-21 15:00', 45, 3), "
            "(1401231, 140123, 1405, 1401, 1401, 'REP', '2026-03-24 13:00', 20, 2); "
            "insert into tresk_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, "
            "data_pesagem, peso) values "
            "(1401221, 140122, 1403, '2026-03-21 07:00', 50), (1401231, 140123, 1405, '2026-03-24 07:00', 22); "
            "insert into tresk_mat.requisicao (id_requisicao, id_tabela_pcp, sequencial_produto, codigo_almoxarifado, "
            "data_atendimento) values (140123, 140123, 1405, 1402, '2026-03-24 07:00'); "
            "insert into tresk_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, "
            "quantidade_retirada) values (140123, 140123, 1410, 3); "
            "insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep) "
            "values (16, 'FRIGORIFICO BOI DO CERRADO LTDA', 'J', '38517264000190', '285193082', 'MS', '79040000'); "
            "insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros) values "
            "(1601, 16, 'Camara fria', 0); "
            "insert into tresk_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) values "
            "(1601, 16, 'Abate', 'A'); "
            "insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, "
            "producao_conjunta, id_linha_producao, id_familia) values "
            "(160101, '2026-03-25 06:00', '2026-03-25 12:00', 'P', 1, 1601, 1402); "
            "insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, "
            "codigo_almoxarifado, id_parametro_lote, especie_movimento, data_producao, peso, quantidade) values "
            "(1601011, 160101, 1408, 1601, 1402, 'PRD', '2026-03-25 10:00', 4, 1)"));
    }

    // The first `n` fields of every row of a layout's query.
    static QStringList linhas(db::Connection& conn, int leiaute, const QString& consulta, const QVariantMap& params,
                              int n)
    {
        const QString sql = leiaute >= 17 || leiaute == 14 || leiaute == 15 ? efd::sqlDoLeiaute(leiaute, consulta)
                                          : fiscal::sqlFromLayers(efd::pastasDoLeiaute010(leiaute), consulta);
        db::Query q(conn, sql);
        for (db::Param& p : q.params())
            p.setValue(params.value(p.name().toLower()));
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next()) {
            QStringList f;
            for (int i = 0; i < n; ++i)
                f << q.field(i).asString().trimmed();
            out << line(f);
        }
        return out;
    }
};

// The offal consumption of the liver over 16/03 (15 kg produced), by each layout's rule. Every
// layout counts a lot's heads under its own species' receiving product: the cattle's 2, never the
// pig's carcass of the same day.
//   010 to 013 over the whole yield weight of the liver's group: the joint lots (23), the weighing
//   (4) and the manual entry (3): 2 x 15 / 30;
//   016 leaves the joint lots out of its K235 yield and asks no sheet: 2 x 15 / 7;
//   019 over its non-joint yield (7), six decimals first: 2 x 15 / 7.
// K292 of the joint order, once per K291 line in 016, counted as that layout's K235 counts but
// with the joint lots in its normal production and every weighing and manual entry: 2 x 15 / 30
// for the liver, 2 x 8 / 30 for the heart; 019 takes every K291 product at once, the heads of
// the species times the key-92 quantity of the receiving product (none) over its joint yield.
TEST_F(LeiautesProducaoTest, MiudosPorLeiaute)
{
    auto conn = fiscaltest::TestDatabase::instance().connect();
    const QVariantMap dia{{QStringLiteral("codigo_empresa"), 14},
                          {QStringLiteral("data_inicial"), QDate(2026, 3, 16)},
                          {QStringLiteral("data_final"), QDate(2026, 3, 16)}};
    const auto produto = [&dia](const char* codigo, const char* peso) {
        QVariantMap p = dia;
        p.insert(QStringLiteral("codigo_produto"), QString::fromLatin1(codigo));
        p.insert(QStringLiteral("peso_produzido"), QString::fromLatin1(peso));
        return p;
    };
    const struct {
        int leiaute;
        const char* k235;
    } k235[] = {{10, "1,000"}, {11, "1,000"}, {12, "1,000"}, {13, "1,000"}, {16, "4,286"}, {19, "4,286"}};
    for (const auto& c : k235)
        EXPECT_EQ(linhas(*conn, c.leiaute, QStringLiteral("Q_RegistroK235_MIUDOS"), produto("FIGA", "15"), 5),
                  QStringList{line({"K235", "16032026", "BOI", c.k235, ""})})
            << c.leiaute;

    EXPECT_EQ(linhas(*conn, 16, QStringLiteral("Q_RegistroK292_MIUDOS"), produto("FIGA", "15"), 3),
              QStringList{line({"K292", "BOI", "1,000"})});
    EXPECT_EQ(linhas(*conn, 16, QStringLiteral("Q_RegistroK292_MIUDOS"), produto("CORA", "8"), 3),
              QStringList{line({"K292", "BOI", "0,533"})});
    conn->exec(QStringLiteral("insert into tresk.clausula_in (chave, caracter, numero) values "
                              "(92, 'CORA', 8), (92, 'FIGA', 15)"));
    EXPECT_EQ(linhas(*conn, 19, QStringLiteral("Q_RegistroK292_MIUDOS"), dia, 3),
              QStringList{line({"K292", "BOI", "0,000"})});
    conn->exec(QStringLiteral("delete from tresk.clausula_in where chave = 92"));
}

// Two species in the liver's group on 16/03: with the pig (SUIN) made raw material of the offal,
// each species' receiving product counts its own lots' heads, the cattle 2 and the pig 1, over
// the yield weight each layout takes (as above; 014 and 015 take the manual entry's 3 kg: 2 x 15 / 3),
// in every layout with offal heads (017, 018, 020 and 021 count as 019 does).
TEST_F(LeiautesProducaoTest, MiudosDeCadaEspecie)
{
    auto conn = fiscaltest::TestDatabase::instance().connect();
    exec(QStringLiteral("insert into tresk_pcp.grupo_materia_prima (id_grupo, sequencial_produto) values (1405, 1415)"));
    QVariantMap figado{{QStringLiteral("codigo_empresa"), 14},
                       {QStringLiteral("data_inicial"), QDate(2026, 3, 16)},
                       {QStringLiteral("data_final"), QDate(2026, 3, 16)},
                       {QStringLiteral("codigo_produto"), QStringLiteral("FIGA")},
                       {QStringLiteral("peso_produzido"), QStringLiteral("15")}};
    const struct {
        int leiaute;
        const char *boi, *suino;
    } k235[] = {{10, "1,000", "0,500"}, {13, "1,000", "0,500"}, {14, "10,000", "5,000"}, {15, "10,000", "5,000"},
                {16, "4,286", "2,143"}, {17, "4,286", "2,143"}, {18, "4,286", "2,143"}, {19, "4,286", "2,143"},
                {20, "4,286", "2,143"}, {21, "4,286", "2,143"}};
    for (const auto& c : k235)
        EXPECT_EQ(linhas(*conn, c.leiaute, QStringLiteral("Q_RegistroK235_MIUDOS"), figado, 5),
                  (QStringList{line({"K235", "16032026", "BOI", c.boi, ""}),
                               line({"K235", "16032026", "SUIN", c.suino, ""})}))
            << c.leiaute;
    EXPECT_EQ(linhas(*conn, 16, QStringLiteral("Q_RegistroK292_MIUDOS"), figado, 3),
              (QStringList{line({"K292", "BOI", "1,000"}), line({"K292", "SUIN", "0,500"})}));
    exec(QStringLiteral("delete from tresk_pcp.grupo_materia_prima where id_grupo = 1405 and sequencial_produto = 1415"));
}

// Quartering of 17/03: hindquarters of the plant's cattle quartered into lots of company 16 (the
// plant's CNPJ under another registration) and of company 21 (another taxpayer). Each layout takes
// the lots of the warehouses of the companies its block K reads, and no other company's: 013 the
// plant alone, 016 the companies of its CNPJ, 019 those of its CNPJ and registration.
TEST_F(LeiautesProducaoTest, TendalDasEmpresasDoLeiaute)
{
    exec(QStringLiteral(
        "insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros) values "
        "(2191, 21, 'Camara fria', 0); "
        "insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, "
        "producao_conjunta, id_linha_producao, id_familia) values "
        "(160102, '2026-03-17 06:00', '2026-03-17 12:00', 'P', 0, 1601, 1401); "
        "insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, "
        "codigo_almoxarifado, id_parametro_lote, especie_movimento, data_producao, peso, quantidade) values "
        "(1601021, 160102, 1403, 1601, 1401, 'PRD', '2026-03-17 10:00', 70, 1), "
        "(1601022, 160102, 1403, 2191, 1401, 'PRD', '2026-03-17 10:30', 65, 1); "
        "insert into tresk_pcp.quarteio (id_quarteio, id_carcaca_pesagem, id_lote_entrada) values "
        "(1601021, 140201, 1601021), (1601022, 140202, 1601022)"));
    auto conn = fiscaltest::TestDatabase::instance().connect();
    const QVariantMap dia{{QStringLiteral("codigo_empresa"), 14},
                          {QStringLiteral("data_inicial"), QDate(2026, 3, 17)},
                          {QStringLiteral("data_final"), QDate(2026, 3, 17)},
                          {QStringLiteral("codigo_produto"), QStringLiteral("TRAS")}};
    const struct {
        int leiaute;
        QStringList k235;
    } casos[] = {
        {13, {}},
        {16, {line({"K235", "17032026", "CARC", "70,000", ""})}},
        {19, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(linhas(*conn, c.leiaute, QStringLiteral("Q_RegistroK235_TENDAL"), dia, 5), c.k235) << c.leiaute;
    exec(QStringLiteral("delete from tresk_pcp.quarteio where id_quarteio in (1601021, 1601022); "
                        "delete from tresk_pcp.lote_entrada where id_lote_entrada in (1601021, 1601022); "
                        "delete from tresk_pcp.tabela_pcp where id_tabela_pcp = 160102; "
                        "delete from tresk_mat.almoxarifado where codigo_almoxarifado = 2191"));
}

// Documents still open at the end of March: K235 runs to the period's end, but K265 and K292
// take the document's empty end and find nothing. The reprocessing of 24/03 has its K260 line
// (the 22 kg weighed in, no return date) without K265, though the order weighed and
// requisitioned; the joint deboning of 21/03 has its K290 and K291 lines without the
// hindquarters weighed into it.
TEST_F(LeiautesProducaoTest, DocumentosAbertosSemConsumo)
{
    const QStringList lines = gera();
    const qsizetype de = lines.indexOf(QRegularExpression(QStringLiteral("\\|K260\\|.*")));
    const qsizetype ate = lines.indexOf(QRegularExpression(QStringLiteral("\\|K300\\|.*")));
    ASSERT_GE(de, 0);
    ASSERT_GT(ate, de);
    const QStringList esperado{
        line({"K260", "140106", "CORT", "12032026", "52,000", "12032026", "50,000"}),
        line({"K265", "CORT", "50,000", "0"}),
        line({"K265", "M1410", "5,000", "0"}),
        line({"K260", "140123", "CORT", "24032026", "22,000", "", "20,000"}),
        line({"K290", "21032026", "", "10-202603"}),
        line({"K291", "CORT", "45"}),
        line({"K290", "16032026", "16032026", "20-202603"}),
        line({"K291", "CORA", "8"}),
        line({"K291", "FIGA", "15"}),
        line({"K292", "M1410", "20,000"}),
        line({"K292", "BOI", "0,000"}),
    };
    EXPECT_EQ(lines.mid(de, ate - de), esperado);
}

// The joint production of company 16 belongs to layout 016's file, which reads the companies of
// the plant's CNPJ: the month's joint document then ends on 25/03 and its heart adds the 4 kg.
// Layout 019 reads the companies of the plant's CNPJ and state registration only.
TEST_F(LeiautesProducaoTest, ProducaoConjuntaDasEmpresasDoLeiaute)
{
    QStringList arquivo016;
    {
        const QString path = dir.filePath(QStringLiteral("efd016.txt"));
        auto conn = fiscaltest::TestDatabase::instance().connect();
        efd::Opcoes010 o;
        o.leiaute = 16;
        efd::Run010(*conn, 14, 1401, QDate(2026, 3, 1), QDate(2026, 3, 31), path, o).execute();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        arquivo016 = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }
    const QStringList arquivo019 = gera();
    const struct {
        const QStringList& arquivo;
        QStringList esperado;
    } casos[] = {
        {arquivo016, {line({"K290", "16032026", "25032026", "20-202603"}), line({"K291", "CORA", "12"})}},
        {arquivo019, {line({"K290", "16032026", "16032026", "20-202603"}), line({"K291", "CORA", "8"})}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(comPrefixo(c.arquivo, QStringLiteral("|K290|")).filter(QStringLiteral("|20-202603|"))
                      + comPrefixo(c.arquivo, QStringLiteral("|K291|CORA|")),
                  c.esperado);
}

} // namespace
