// Stock records of layouts 010 to 013 for company 2754, September 2026: the reclassifications
// of record K220 from each of its sources, the K200 quantity of an item by its unit, and the
// H010 lines of items held in several warehouses.
#include "Egk1Fixture.h"

#include "SqlCatalog.h"
#include "db/Query.h"

namespace {

using egk1::line;
using egk1::registros;
using fiscaltest::TestDatabase;

const QDate kInicio(2026, 9, 1);
const QDate kFim(2026, 9, 30);
constexpr int kEmpresa = 2754;
constexpr int kPeriodo = 275401;

// Reclassifications, one per source and day:
//   30/08 (issued; entered 03/09) an entry whose beef 27541 is composed into ground beef 27542,
//     12,5 kg by its stock row;
//   10/09 two slaughter-priced lots turn live cattle M27543 into carcasses M27544: 300 + 200 and
//     100 kg entered;
//   15/09 an order item dispatched as packed ribs 27546 from two batches of ribs 27545, 40 and
//     35,5 kg;
//   20/09 a reclassification schedule of beef 27541 into ground beef 27542, batches of 80 and 20 kg.
// Stock at 30/09: the beef 10,5 kg and the boxes M27549 7 units, both of EFD types block K reads;
// the salt M27547 (1,2345 kg: 1 own, 0,2345 held by entity 108) and the tape M27548 (2 held by
// entity 109, 1 of entity 108's own), items of no EFD type, at an average cost of 200 / 6 and
// 30 / 3.
const char* const kFixture = R"SQL(
insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep)
values (2754, 'CARNES ESTOQUE LEIAUTES ANTIGOS LTDA', 'J', '11444777000404', '110042493112', 'SP', '13015000');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final)
values (275401, 2754, 'P', date '2026-09-01', date '2026-09-30');
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia,
       id_tipo_item_efd) values
  (27541, 'CARNE BOVINA', 'P', 'KG', null, (select id_tipo_item_efd from tresk_fis.tipo_item_efd where codigo_tipo_efd = '04')),
  (27542, 'CARNE MOIDA', 'P', 'KG', null, (select id_tipo_item_efd from tresk_fis.tipo_item_efd where codigo_tipo_efd = '04')),
  (27543, 'BOI VIVO', 'M', 'KG', null, (select id_tipo_item_efd from tresk_fis.tipo_item_efd where codigo_tipo_efd = '01')),
  (27544, 'BOI ABATIDO', 'M', 'KG', null, (select id_tipo_item_efd from tresk_fis.tipo_item_efd where codigo_tipo_efd = '01')),
  (27545, 'COSTELA', 'P', 'KG', null, (select id_tipo_item_efd from tresk_fis.tipo_item_efd where codigo_tipo_efd = '04')),
  (27546, 'COSTELA EMBALADA', 'P', 'KG', null, (select id_tipo_item_efd from tresk_fis.tipo_item_efd where codigo_tipo_efd = '04')),
  (27547, 'SAL GROSSO', 'M', 'KG', 1, null),
  (27548, 'FITA ADESIVA', 'M', 'UN', 1, null),
  (27549, 'CAIXA DE PAPELAO', 'M', 'UN', null, (select id_tipo_item_efd from tresk_fis.tipo_item_efd where codigo_tipo_efd = '01'));
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, codigo_unidade_medida,
       movimentacao_producao) values
  (27541, '27541', 27541, 'CARNE BOVINA', 'KG', 'A'), (27542, '27542', 27542, 'CARNE MOIDA', 'KG', 'A'),
  (27545, '27545', 27545, 'COSTELA', 'KG', 'A'), (27546, '27546', 27546, 'COSTELA EMBALADA', 'KG', 'A');
insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada) values
  (27541, 2754, 'CAMARA', 0, null), (27542, 2754, 'EM PODER DA ARROZEIRA', 1, 108),
  (27543, 2754, 'EM PODER DA TRANSPORTADORA', 1, 109), (27544, 2754, 'DA ARROZEIRA', 2, 108);
insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, quantidade, valor) values
  (27541, 27541, date '2026-09-01', 'E', 10.5, null), (27541, 27549, date '2026-09-01', 'E', 7, null),
  (27541, 27547, date '2026-09-02', 'E', 3, 100), (27541, 27547, date '2026-09-20', 'S', -2, null),
  (27542, 27547, date '2026-09-02', 'E', 3, 100), (27542, 27547, date '2026-09-21', 'S', -2.7655, null),
  (27543, 27548, date '2026-09-02', 'E', 2, 20), (27544, 27548, date '2026-09-02', 'E', 1, 10);

insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
       serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, forma_emissao, categoria,
       id_entidade_dest)
values (275451, 2754, 0, 1, 4, '1', 5401, '3526' || lpad('275451', 40, '0'), date '2026-08-30', date '2026-09-03', 'A', 1, 1, 108);
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao, data_entrada)
values (275451, 275451, 2754, 5401, '1', 1, 108, date '2026-08-30', date '2026-09-03');
insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)
values (2754511, 275451, 27541, 12.5);
insert into tresk_mat.conta_corrente_estoque (sequencial_estoque, codigo_material, codigo_almoxarifado, data_saldo,
       operacao, quantidade, id_acerto, id_lote_abate_preco) values
  (275401, 27542, 27541, date '2026-09-03', 'E', 12.5, null, null),
  (275402, 27543, 27541, date '2026-09-10', 'S', 500, 1, 27541),
  (275403, 27544, 27541, date '2026-09-10', 'E', 300, 1, 27541),
  (275404, 27544, 27541, date '2026-09-10', 'E', 200, 1, 27541),
  (275405, 27543, 27541, date '2026-09-10', 'S', 100, 2, 27542),
  (275406, 27544, 27541, date '2026-09-10', 'E', 100, 2, 27542);
insert into tresk_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_material,
       sequencial_estoque) values (275401, 2754511, 27542, 275401);

insert into tresk_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)
values (27541, 2754, 'RECLASSIFICACAO', 'P');
insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, origem, id_linha_producao)
values (27541, timestamp '2026-09-20 08:00', timestamp '2026-09-20 17:00', 'C', 'M', 27541);
insert into tresk_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) values (27541, 27541, 27541);
insert into tresk_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade_produzida)
values (27541, 27541, 27542, 100);
insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_almoxarifado,
       especie_movimento, data_producao, peso, quantidade) values
  (27541, 27541, 27542, 27541, 'PRD', timestamp '2026-09-20 10:00', 80, 4),
  (27542, 27541, 27542, 27541, 'PRD', timestamp '2026-09-20 11:00', 20, 1),
  (27543, null, 27545, 27541, 'PRD', timestamp '2026-09-12 10:00', 40, 2),
  (27544, null, 27545, 27541, 'PRD', timestamp '2026-09-13 10:00', 35.5, 2);
insert into tresk_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, codigo_almoxarifado,
       data_saldo, operacao, quantidade) values (275401, 27546, 27541, date '2026-09-15', 'E', 75.5);
insert into tresk_ven.item_pedido (sequencial_item_pedido, seq_conta_corrente_entrada) values (275401, 275401);
insert into tresk_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada, peso)
values (275401, 275401, 27543, 40), (275402, 275401, 27544, 35.5);
)SQL";

class Estoque010Test : public egk1::Egk1Test {
protected:
    static void SetUpTestSuite()
    {
        if (TestDatabase::available())
            fiscaltest::adminExec(QString::fromUtf8(kFixture));
    }

    // The first n columns of each row of a layout's query.
    static QStringList linhas(db::Connection& conn, int leiaute, const QString& consulta, const QVariantMap& valores,
                              int n)
    {
        db::Query q(conn, fiscal::sqlFromLayers(efd::pastasDoLeiaute010(leiaute), consulta));
        for (db::Param& p : q.params())
            p.setValue(valores.value(p.name().toLower()));
        q.open();
        QStringList r;
        for (q.first(); !q.eof(); q.next()) {
            QStringList f;
            for (int i = 0; i < n; ++i)
                f << q.field(i).asString().trimmed();
            r << line(f);
        }
        return r;
    }
};

// K220 by layout: the composed entry on the note's issue date, the slaughter-priced lots summed
// per day with "M" codes, the dispatch summed over its batches, and from 011 on the
// reclassification schedule; one quantity in 010, two from 011 on, written from 012 on.
TEST_F(Estoque010Test, K220DeCadaFontePorLeiaute)
{
    const QStringList nf{"K220", "30082026", "27541", "27542", "12,500"};
    const QStringList gado{"K220", "10092026", "M27543", "M27544", "600,000"};
    const QStringList expedicao{"K220", "15092026", "27545", "27546", "75,500"};
    const QStringList op{"K220", "20092026", "27541", "27542", "100,000"};
    const auto com = [](QStringList f, bool destino) {
        if (destino)
            f << f.last();
        return line(f);
    };
    const struct {
        int leiaute;
        QStringList k220;
    } casos[] = {
        {10, {line(nf), line(gado), line(expedicao)}},
        {11, {line(nf), line(gado), line(expedicao), line(op)}},
        {12, {com(nf, true), com(gado, true), com(expedicao, true), com(op, true)}},
    };
    egk1::Periodo0000 flags;
    flags.geraBlocoK = 1;
    for (const auto& c : casos) {
        const egk1::Saida s = gera(c.leiaute, kEmpresa, kPeriodo, kInicio, kFim, flags, [](efd::Run010& run) {
            efd::passeBlocoK010(run);
            efd::blocoK010(run);
        });
        EXPECT_EQ(registros(s.linhas, {"K220"}), c.k220) << c.leiaute;
        EXPECT_EQ(s.contagens.value(QStringLiteral("K220")), c.k220.size()) << c.leiaute;
    }
}

// K200 takes the weight of an item measured in KG and the quantity of any other in 010, and
// the weight of every item from 011 on. The balance function returns both alike, so the test
// gives the weight as twice the quantity within a transaction it rolls back.
TEST_F(Estoque010Test, K200PesoSoDoItemEmKgNoLeiaute010)
{
    auto conn = TestDatabase::instance().connect(QStringLiteral("postgres"));
    conn->startTransaction();
    conn->exec(QStringLiteral("reset role"));
    conn->exec(QStringLiteral(
        "create or replace function pkg_saldo_estoque.ppl_saldo_estoque_atual(p_codigo_empresa numeric, "
        "p_codigo_almoxarifado numeric, p_codigo_material numeric, p_data date) "
        "returns table (codigo_empresa numeric, codigo_almoxarifado numeric, codigo_material numeric, "
        "quantidade numeric, peso numeric) language sql stable as $$ "
        "select a.codigo_empresa, m.codigo_almoxarifado, m.codigo_material, sum(m.quantidade), 2 * sum(m.quantidade) "
        "from tresk_mat.movimento_estoque m join tresk_mat.almoxarifado a on a.codigo_almoxarifado = m.codigo_almoxarifado "
        "where a.codigo_empresa = p_codigo_empresa and m.codigo_almoxarifado = p_codigo_almoxarifado "
        "and m.codigo_material = p_codigo_material and m.data_movimento <= p_data "
        "group by a.codigo_empresa, m.codigo_almoxarifado, m.codigo_material $$"));
    conn->exec(QStringLiteral("set role tresk_user"));
    const QVariantMap valores{{"codigo_empresa", kEmpresa}, {"data_inicial", kInicio}, {"data_final", kFim}};
    const struct {
        int leiaute;
        QStringList k200;
    } casos[] = {
        {10, {line({"K200", "30092026", "27541", "21,000", "0", ""}), line({"K200", "30092026", "M27549", "7,000", "0", ""})}},
        {11, {line({"K200", "30092026", "27541", "21,000", "0", ""}), line({"K200", "30092026", "M27549", "14,000", "0", ""})}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(linhas(*conn, c.leiaute, QStringLiteral("Q_RegistroK200"), valores, 6), c.k200) << c.leiaute;
    conn->rollback();
}

// H010 from stock, one line per item in every layout: the salt held by its owner and by entity
// 108 is the owner's (0, no participant) and the tape held by 109 and owned by 108 takes the
// lowest flag and the lowest participant; the value is the whole quantity times the unit value,
// cut to cents (1,2345 x 33,333333 = 41,149999), the quantity cut to three places.
TEST_F(Estoque010Test, H010DoEstoqueUmaLinhaPorItem)
{
    auto conn = TestDatabase::instance().connect();
    const QVariantMap valores{{"codigo_empresa", kEmpresa},   {"empresa", QString::number(kEmpresa)},
                              {"data_base", kFim},            {"data_inicial", kInicio},
                              {"data_final", kFim},           {"custo", 1},
                              {"ultimo_processamento", "N"},  {"situacao", "T"}};
    for (int leiaute : {10, 11, 12, 13})
        EXPECT_EQ(linhas(*conn, leiaute, QStringLiteral("Q_RegistroH005_H010"), valores, 11),
                  (QStringList{line({"H010", "M27547", "KG", "1,234", "33,333333", "41,14", "0", "", "", "246", "41,14"}),
                               line({"H010", "M27548", "UN", "3,000", "10,000000", "30,00", "1", "108", "", "246", "30,00"})}))
            << leiaute;
}

} // namespace
