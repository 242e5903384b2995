// Blocks G and 1 of layouts 010 to 013 for company 2752 (São Paulo), April 2026: four CIAP
// assets (one with two ledger rows of the same instalment, two registered from one entry
// item, one written off in the month), a taxed sale and an export; an export invoice shipped
// in two containers and card payments of point-of-sale coupons.
#include "Egk1Fixture.h"

#include "db/Query.h"

namespace {

using egk1::line;
using egk1::registros;
using fiscaltest::TestDatabase;

const QDate kInicio(2026, 4, 1);
const QDate kFim(2026, 4, 30);
constexpr int kEmpresa = 2752;
constexpr int kPeriodo = 275201;

QString chave(int id)
{
    return QStringLiteral("3526") + QString::number(id).rightJustified(40, u'0');
}

const char* const kFixture = R"SQL(
insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep)
values (2752, 'CIAP LEIAUTES ANTIGOS LTDA', 'J', '11444777000242', '110042491110', 'SP', '13015000');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,
       utiliza_data_averbacao_1100)
values (275201, 2752, 'P', date '2026-04-01', date '2026-04-30', 0),
       (275202, 2752, 'P', date '2026-05-01', date '2026-05-31', 1),
       (275203, 2752, 'P', date '2026-06-01', date '2026-06-30', 0),
       (275204, 2752, 'P', date '2026-07-01', date '2026-07-31', 0);

create function pg_temp.nf(p_id numeric, p_emp numeric, p_tipo int, p_emit int, p_modelo int, p_serie text,
                           p_num numeric, p_emis date, p_ent date, p_cat int, p_entidade numeric,
                           p_pedido numeric default null, p_origem text default null) returns void
  language sql as $$
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, forma_emissao,
         categoria, id_entidade_dest, origem)
  values (p_id, p_emp, p_tipo, p_emit, p_modelo, p_serie, p_num, '3526' || lpad(p_id::text, 40, '0'), p_emis, p_ent,
          'A', 1, p_cat, p_entidade, p_origem);
  insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
         sequencial_categoria_entrada, id_entidade, data_emissao)
  select p_id, p_id, p_emp, p_num, p_serie, p_cat, p_entidade, p_emis where p_tipo = 0;
  insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
         sequencial_categoria_pedido, id_entidade, data_emissao, sequencial_pedido)
  select p_id, p_id, p_emp, p_num, p_serie, p_cat, p_entidade, p_emis, p_pedido where p_tipo = 1;
$$;
create function pg_temp.it(p_id numeric, p_nota numeric, p_num int, p_codigo text, p_cfop int, p_unid text,
                           p_qtd numeric, p_total numeric, p_base numeric default 0, p_icms numeric default 0)
  returns void language sql as $$
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material,
         codigo_natureza_operacao, unidade_medida, quantidade, total_item, base_calculo_icms, valor_icms, cst_icms)
  values (p_id, p_nota, p_num, p_codigo, null, p_cfop, p_unid, p_qtd, p_total, p_base, p_icms, 0);
  insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota, codigo_material,
         quantidade)
  select p_id, p_nota, p_id, (select p.codigo_material from tresk_ven.produto p where p.codigo_produto = p_codigo), p_qtd
   where exists (select 1 from tresk_nfe.nota_fiscal n where n.id_nota_fiscal = p_nota and n.tipo_documento = 0);
  update tresk_nfe.nota_fiscal set valor_total = valor_total + p_total, total_produtos = total_produtos + p_total
   where id_nota_fiscal = p_nota;
$$;

-- CIAP: the entry documents of the assets.
select pg_temp.nf(275201, 2752, 0, 1, 4, ' 0012', 501, date '2025-01-08', date '2025-01-10', 7, 108);
select pg_temp.it(2752011, 275201, 1, '10040', 1551, 'PC', 1, 9000);
select pg_temp.nf(275202, 2752, 0, 1, 4, '2', 777, date '2026-04-04', date '2026-04-05', 7, 108);
select pg_temp.it(2752021, 275202, 1, '10010', 2551, 'PC', 2, 3000);
insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, data_aquisicao, data_baixa,
       valor_original_ciap, sequencial_item_entrada) values
  (27521, 'MAQUINA-INDUSTRIAL1', 2752, 'MAQUINA', date '2025-01-10', null, 4800.00, 2752011),
  (27522, 'COMPRESSOR', 2752, 'COMPRESSOR', date '2026-04-05', null, 2400.00, 2752021),
  (27523, 'EMPILHADEIRA', 2752, 'EMPILHADEIRA', date '2026-04-05', null, 1000.00, 2752021),
  (27524, 'VEICULO', 2752, 'VEICULO BAIXADO NO MES', date '2024-01-01', date '2026-04-20', 1200.00, null);
insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, valor, ativo)
values (275201, 27521, 16, date '2026-04-30', 100.123456, 1),
       (275202, 27521, 16, date '2026-04-30', 100.123456, 1),
       (275203, 27522, 1, date '2026-04-30', 50.005, 1),
       (275204, 27523, 1, date '2026-04-30', 10, 1),
       (275205, 27524, 28, date '2026-04-30', 25, 1),
       -- the instalments to come of the assets still in use
       (275206, 27521, 17, date '2026-05-31', 100.123456, 1),
       (275207, 27522, 2, date '2026-05-31', 50.005, 1),
       (275208, 27523, 2, date '2026-05-31', 10, 1);
-- April exits: a sale with a taxed and an untaxed item, and an export.
select pg_temp.nf(275211, 2752, 1, 0, 4, '1', 101, date '2026-04-06', date '2026-04-06', 1, 203);
select pg_temp.it(2752111, 275211, 1, '10010', 5102, 'PC', 40, 1000, 1000, 180);
select pg_temp.it(2752112, 275211, 2, '10040', 5102, 'PC', 25, 500, 0, 0);
select pg_temp.nf(275212, 2752, 1, 0, 4, '1', 102, date '2026-04-07', date '2026-04-07', 6, 209);
select pg_temp.it(2752121, 275212, 1, '10010', 7102, 'PC', 40, 1000);

-- Exports: invoice 27521 ships its finished order in two containers; 27522's order is open.
insert into tresk_ven.pedido (sequencial_pedido, codigo_empresa, situacao) values (27521, 2752, 'F'), (27522, 2752, 'A');
insert into tresk_ven.ordem_venda (id_ordem_venda, codigo_empresa, pais_destino) values (27521, 2752, 2), (27522, 2752, 2);
insert into tresk_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa, tipo_declaracao_exp, numero_declaracao_exp,
       data_declaracao_exp, numero_re, numero_bl, data_bl, data_averbacao_sd) values
  (27521, 27521, 2752, 1, '2260012345', date '2026-04-08', '26/1234567-0012', 'BL-27521', date '2026-04-10', date '2026-05-02'),
  (27522, 27522, 2752, 1, '2260054321', date '2026-04-08', null, 'BL-27522', date '2026-04-10', date '2026-04-12');
insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido, exportacao_indireta) values
  (27521, 27521, 27521, 0), (27522, 27521, 27521, 0), (27523, 27522, 27522, 0);
-- Their exit invoices date from March, so that April's exit ratio stays 2000/4000.
select pg_temp.nf(275221, 2752, 1, 0, 4, '1', 201, date '2026-03-30', date '2026-03-30', 6, 209, 27521);
select pg_temp.it(2752211, 275221, 1, '10010', 7102, 'PC', 100, 2100);
select pg_temp.nf(275222, 2752, 1, 0, 4, '1', 202, date '2026-03-30', date '2026-03-30', 6, 209, 27522);
select pg_temp.it(2752221, 275222, 1, '10010', 7102, 'PC', 10, 210);

-- Card payments: operator 27521 (entity 108) with a credit and a debit fee; one payment names
-- another operator than its fee's; a coupon of the next month; a cancelled coupon.
insert into tresk_pdv.cartao_operadora (id_cartao_operadora, descricao, id_entidade) values
  (27521, 'OPERADORA UM', 108), (27522, 'OPERADORA DOIS', null);
insert into tresk_pdv.cartao_tarifa (id_cartao_tarifa, id_cartao_operadora, descricao, tipo_credito_debito) values
  (27521, 27521, 'CREDITO', 'C'), (27522, 27521, 'DEBITO', 'D');
insert into tresk_pdv.cupom (id_cupom, codigo_empresa, data_emissao, situacao, tipo_emissao_nfce) values
  (275201, 2752, date '2026-04-03', 'A', 1), (275202, 2752, date '2026-04-30', 'D', 2),
  (275203, 2752, date '2026-05-01', 'A', 1), (275204, 2752, date '2026-04-10', 'C', 1);
insert into tresk_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_cartao_tarifa, id_cartao_operadora, valor) values
  (275201, 275201, 27521, 27521, 100.50), (275202, 275201, 27522, 27521, 30.00),
  (275203, 275202, 27521, 27522, 19.50), (275204, 275203, 27521, 27521, 1000.00),
  (275205, 275204, 27521, 27521, 500.00);

-- Values per municipality: two producer purchases from Campinas under a category with a DIPAM
-- code, in two units.
insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal,
       id_modelo_documento_efd, operacao, sub_operacao, efd_registroc100, efd_registroc170) values
  (27521, 'Compra de produtor rural', 1, 4, 'ent', 'com', 1, 1);
insert into tresk_fis.parametro_livros (id_parametro_livro, codigo_empresa) values (27521, 2752);
insert into tresk_fis.parametro_dipam (id_parametro_dipam, id_parametro_livro, sequencial_categoria_entrada,
       sequencial_categoria_pedido, codigo_ipm) values (27521, 27521, 27521, null, 'SPDIPAM11');
select pg_temp.nf(275231, 2752, 0, 0, 4, '1', 1, date '2026-04-03', date '2026-04-03', 27521, 303, p_origem => 'FE');
select pg_temp.it(2752311, 275231, 1, '10010', 1102, 'PC', 40, 1000);
select pg_temp.it(2752312, 275231, 2, '10040', 1102, 'CX', 2, 500);
select pg_temp.nf(275232, 2752, 0, 0, 4, '1', 2, date '2026-04-04', date '2026-04-04', 27521, 303, p_origem => 'FE');
select pg_temp.it(2752321, 275232, 1, '10010', 1102, 'PC', 8, 200.5);

-- Contingency issues, July: FS-DA forms 11 to 16 of series 7 (13 cancelled, 15 voided) and an
-- FS form of series 8 without parameters.
insert into tresk_ven.parametros_nfe_contingencia (id_param_nfe_contingencia, codigo_empresa, numero_autorizacao)
values (27521, 2752, 'AUT-1');
create function pg_temp.nfc(p_id numeric, p_serie text, p_num numeric, p_emis date, p_situacao text, p_forma int,
                            p_param numeric) returns void
  language sql as $$
  select pg_temp.nf(p_id, 2752, 1, 0, 4, p_serie, p_num, p_emis, p_emis, 1, 203);
  update tresk_nfe.nota_fiscal set situacao = p_situacao, forma_emissao = p_forma, id_param_nfe_contingencia = p_param
   where id_nota_fiscal = p_id;
  select pg_temp.it(p_id * 10 + 1, p_id, 1, '10010', 5102, 'PC', 1, 10, 10, 1.8);
$$;
select pg_temp.nfc(275241, '7', 11, date '2026-07-02', 'A', 5, 27521);
select pg_temp.nfc(275242, '7', 12, date '2026-07-03', 'A', 5, 27521);
select pg_temp.nfc(275243, '7', 13, date '2026-07-04', 'C', 5, 27521);
select pg_temp.nfc(275244, '7', 14, date '2026-07-05', 'A', 5, 27521);
select pg_temp.nfc(275245, '7', 16, date '2026-07-06', 'A', 5, 27521);
select pg_temp.nfc(275246, '8', 5, date '2026-07-07', 'A', 2, null);
insert into tresk_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final,
       indicador_operacao, data_criacao) values (27521, 2752, '7', 15, 15, 1, date '2026-07-20');
)SQL";

class BlocosG1010Test : public egk1::Egk1Test {
protected:
    static void SetUpTestSuite()
    {
        if (TestDatabase::available())
            fiscaltest::adminExec(QString::fromUtf8(kFixture));
    }
};

// Layout 013: the instalments truncated to 2 decimals, S counting the repeated ledger row
// once, the exit ratio 2000/4000 and the movements of the written-off asset before its
// instalment; one G140 line per asset registered from an entry item.
TEST_F(BlocosG1010Test, BlocoGLeiaute013)
{
    const egk1::Saida s = gera(13, kEmpresa, kPeriodo, kInicio, kFim, {}, [](efd::Run010& run) { efd::blocoG010(run); });
    const QString z = QStringLiteral("0,00");
    const QStringList esperado{
        line({"G001", "0"}),
        line({"G110", "01042026", "30042026", "10800,00", "185,12", "2000,00", "4000,00", "0,5000", "92,56", z}),
        line({"G125", "COMPRESSOR", "05042026", "IM", "2400,00", z, z, z, "001", "50,00"}),
        line({"G130", "1", "108", "55", "2", "777", chave(275202), "04042026"}),
        line({"G140", "1", "10010"}),
        line({"G140", "2", "10010"}),
        line({"G125", "EMPILHADEIRA", "05042026", "IM", "1000,00", z, z, z, "001", "10,00"}),
        line({"G130", "1", "108", "55", "2", "777", chave(275202), "04042026"}),
        line({"G140", "1", "10010"}),
        line({"G140", "2", "10010"}),
        line({"G125", "MAQUINA-INDUSTR", "01042026", "SI", "9600,00", z, z, z, "016", "100,12"}),
        line({"G130", "1", "108", "55", "001", "501", chave(275201), "08012025"}),
        line({"G140", "1", "10040"}),
        line({"G125", "VEICULO", "30042026", "BA", z, z, z, z, "000", z}),
        line({"G125", "VEICULO", "20042026", "OT", z, z, z, z, "000", z}),
        line({"G125", "VEICULO", "01042026", "SI", "1200,00", z, z, z, "028", "25,00"}),
        line({"G990", "17"}),
    };
    EXPECT_EQ(s.linhas, esperado);
    const QMap<QString, int> contagens{{"G001", 1}, {"G110", 1}, {"G125", 6}, {"G130", 3}, {"G140", 5}, {"G990", 1}};
    EXPECT_EQ(s.contagens, contagens);
}

// The older layouts keep the instalment's decimals (rounded in the file); 010 takes SOM_PARC
// from the instalment set and writes a "BA" line for the asset's last instalment.
TEST_F(BlocosG1010Test, BlocoGLeiautesAnteriores)
{
    const QString z = QStringLiteral("0,00");
    for (int leiaute : {12, 11, 10}) {
        const egk1::Saida s = gera(leiaute, kEmpresa, kPeriodo, kInicio, kFim, {}, [](efd::Run010& run) { efd::blocoG010(run); });
        EXPECT_EQ(registros(s.linhas, {"G110"}),
                  QStringList{line({"G110", "01042026", "30042026", "10800,00", "185,13", "2000,00", "4000,00", "0,5000",
                                    "92,56", z})})
            << leiaute;
        EXPECT_EQ(registros(s.linhas, {"G125"}),
                  (QStringList{line({"G125", "COMPRESSOR", "05042026", "IM", "2400,00", z, z, z, "001", "50,01"}),
                               line({"G125", "EMPILHADEIRA", "05042026", "IM", "1000,00", z, z, z, "001", "10,00"}),
                               line({"G125", "MAQUINA-INDUSTR", "01042026", "SI", "9600,00", z, z, z, "016", "100,12"}),
                               line({"G125", "VEICULO", "30042026", "BA", z, z, z, z, "000", z}),
                               line({"G125", "VEICULO", "20042026", "OT", z, z, z, z, "000", z}),
                               line({"G125", "VEICULO", "01042026", "SI", "1200,00", z, z, z, "028", "25,00"})}))
            << leiaute;
    }
}

// The write-off lines of assets with several ledger rows in August. The press, written off on
// 15/08, has instalment 47 active and its last instalment 48 inactive; the lathe, in use, takes
// its last instalment 48. 010 writes a "BA" line per ledger row of an asset's last instalment
// and an "OT" line per ledger row of a written-off asset; 011 writes "BA" per ledger row of a
// written-off asset and "OT" per active one.
TEST_F(BlocosG1010Test, BaixasDeBemComVariasLinhasNoRazao)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final) "
        "values (275205, 2752, 'P', date '2026-08-01', date '2026-08-31') on conflict do nothing; "
        "insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, data_aquisicao, data_baixa, "
        "valor_original_ciap) values (27525, 'PRENSA', 2752, 'PRENSA BAIXADA', date '2022-09-01', date '2026-08-15', 960), "
        "(27526, 'TORNO', 2752, 'TORNO NA ULTIMA PARCELA', date '2022-09-01', null, 480) on conflict do nothing; "
        "insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, "
        "valor, ativo) values (275251, 27525, 47, date '2026-08-31', 20, 1), (275252, 27525, 48, date '2026-08-31', 20, 0), "
        "(275261, 27526, 48, date '2026-08-31', 10, 1) on conflict do nothing"));
    const QString z = QStringLiteral("0,00");
    const QString baPrensa = line({"G125", "PRENSA", "31082026", "BA", z, z, z, z, "000", z});
    const QString otPrensa = line({"G125", "PRENSA", "15082026", "OT", z, z, z, z, "000", z});
    const QStringList parcelas{line({"G125", "PRENSA", "01082026", "SI", "960,00", z, z, z, "047", "20,00"}),
                               line({"G125", "PRENSA", "01082026", "SI", "960,00", z, z, z, "048", "20,00"})};
    const QString torno = line({"G125", "TORNO", "01082026", "SI", "480,00", z, z, z, "048", "10,00"});
    const struct {
        int leiaute;
        QStringList g125;
    } casos[] = {
        {10, QStringList{baPrensa, otPrensa, otPrensa} + parcelas
                 + QStringList{line({"G125", "TORNO", "31082026", "BA", z, z, z, z, "000", z}), torno}},
        {11, QStringList{baPrensa, baPrensa, otPrensa} + parcelas + QStringList{torno}},
    };
    for (const auto& c : casos) {
        const egk1::Saida s = gera(c.leiaute, kEmpresa, 275205, QDate(2026, 8, 1), QDate(2026, 8, 31), {},
                                   [](efd::Run010& run) { efd::blocoG010(run); });
        EXPECT_EQ(registros(s.linhas, {"G125"}), c.g125) << c.leiaute;
    }
}

// A month without instalments: G001 "1" and G990 2.
TEST_F(BlocosG1010Test, BlocoGSemParcelas)
{
    const egk1::Saida s = gera(13, kEmpresa, 275203, QDate(2026, 6, 1), QDate(2026, 6, 30), {},
                               [](efd::Run010& run) { efd::blocoG010(run); });
    EXPECT_EQ(s.linhas, (QStringList{line({"G001", "1"}), line({"G990", "2"})}));
}

// Block 1: the export shipped in two containers lists its item twice; the card payments per
// operator by the fee's type (013 counts the payment whose operator differs from its fee's);
// 1010 with ten fields before 013.
TEST_F(BlocosG1010Test, Bloco1PorLeiaute)
{
    auto codigo = TestDatabase::instance().connect();
    db::Query q(*codigo, QStringLiteral("select codigo_entidade from tresk_ven.entidade where id_entidade = 108"));
    q.open();
    const QString codPart = q[QStringLiteral("codigo_entidade")].asString();

    const QString item1105 = line({"1105", "55", "1", "201", chave(275221), "30032026", "10010"});
    const struct {
        int leiaute;
        QString l1010;
        QString l1100;
        QString l1600;
    } casos[] = {
        {13, line({"1010", "S", "N", "N", "N", "N", "N", "S", "N", "N", "N", "N", "N"}),
         line({"1100", "1", "2260012345", "08042026", "0", "261234567001", "10042026", "BL-27521", "10042026", "02052026",
               "10", "586"}),
         line({"1600", codPart, "120", "30"})},
        {12, line({"1010", "S", "N", "N", "N", "N", "N", "S", "N", "N"}),
         line({"1100", "1", "2260012345", "08042026", "0", "261234567001", "10042026", "BL-27521", "10042026", "02052026",
               "10", "586"}),
         line({"1600", codPart, "100,5", "30"})},
        {10, line({"1010", "S", "N", "N", "N", "N", "N", "S", "N", "N"}),
         line({"1100", "0", "27521", "10042026", "0", "261234567001", "10042026", "BL-27521", "10042026", "02052026", "10",
               "586"}),
         line({"1600", codPart, "100,5", "30"})},
    };
    for (const auto& c : casos) {
        const egk1::Saida s = gera(c.leiaute, kEmpresa, kPeriodo, kInicio, kFim, {}, [](efd::Run010& run) { efd::bloco1010(run); });
        EXPECT_EQ(s.linhas, (QStringList{line({"1001", "0"}), c.l1010, c.l1100, item1105, item1105, c.l1600,
                                         line({"1990", "7"})}))
            << c.leiaute;
        const QMap<QString, int> contagens{{"1001", 1}, {"1010", 1}, {"1100", 1}, {"1105", 2}, {"1400", 0},
                                           {"1600", 1}, {"1700", 0}, {"1710", 0}, {"1990", 1}};
        EXPECT_EQ(s.contagens, contagens) << c.leiaute;
    }
}

// With GERA_BLOCO_1400 1 the DIPAM values per item, municipality and unit, and the unit pass
// lists each 1400 line's unit for record 0190.
TEST_F(BlocosG1010Test, Bloco1ValoresPorMunicipio)
{
    egk1::Periodo0000 flags;
    flags.geraBloco1400 = 1;
    const egk1::Saida s = gera(13, kEmpresa, kPeriodo, kInicio, kFim, flags, [](efd::Run010& run) {
        efd::passe1400_010(run);
        efd::bloco1010(run);
    });
    EXPECT_EQ(registros(s.linhas, {"1010", "1400"}),
              (QStringList{line({"1010", "S", "N", "N", "N", "S", "N", "S", "N", "N", "N", "N", "N"}),
                           line({"1400", "SPDIPAM11", "3509502", "500,00"}),
                           line({"1400", "SPDIPAM11", "3509502", "1200,50"})}));
    EXPECT_EQ(s.chaves.value(11), (QStringList{"CX|", "PC|"}));
    EXPECT_EQ(s.contagens.value(QStringLiteral("1400")), 2);
}

// Documents issued in contingency: one 1700 line per range that the range function closes,
// with the cancelled and voided numbers inside it as 1710 lines.
TEST_F(BlocosG1010Test, Bloco1Contingencia)
{
    const egk1::Saida s = gera(12, kEmpresa, 275204, QDate(2026, 7, 1), QDate(2026, 7, 31), {},
                               [](efd::Run010& run) { efd::bloco1010(run); });
    EXPECT_EQ(registros(s.linhas, {"1010", "1700", "1710"}),
              (QStringList{line({"1010", "N", "N", "N", "N", "N", "N", "N", "S", "N"}),
                           // NUM_AUT is numeric: the digits of the registered "AUT-1"
                           line({"1700", "01", "55", "7", "", "11", "12", "1"}),
                           line({"1700", "01", "55", "7", "", "13", "13", "1"}),
                           line({"1710", "13", "13"}),
                           line({"1700", "01", "55", "7", "", "14", "16", "1"}),
                           line({"1710", "15", "15"}),
                           line({"1700", "02", "55", "8", "", "5", "5", "0"})}));
    EXPECT_EQ(s.contagens.value(QStringLiteral("1700")), 4);
    EXPECT_EQ(s.contagens.value(QStringLiteral("1710")), 2);
}

// A month without exports, DIPAM values, cards or contingency: 1001, 1010 of "N" and 1990 3.
TEST_F(BlocosG1010Test, Bloco1SemMovimento)
{
    const egk1::Saida s = gera(11, kEmpresa, 275203, QDate(2026, 6, 1), QDate(2026, 6, 30), {},
                               [](efd::Run010& run) { efd::bloco1010(run); });
    EXPECT_EQ(s.linhas, (QStringList{line({"1001", "0"}), line({"1010", "N", "N", "N", "N", "N", "N", "N", "N", "N"}),
                                     line({"1990", "3"})}));
}

// With the registration date the invoice shipped in April and registered in May is May's;
// May's coupon gives May's card line.
TEST_F(BlocosG1010Test, Bloco1PelaDataDeAverbacao)
{
    const egk1::Saida s = gera(11, kEmpresa, 275202, QDate(2026, 5, 1), QDate(2026, 5, 31), {},
                               [](efd::Run010& run) { efd::bloco1010(run); });
    EXPECT_EQ(registros(s.linhas, {"1010", "1100"}),
              (QStringList{line({"1010", "S", "N", "N", "N", "N", "N", "S", "N", "N"}),
                           line({"1100", "1", "2260012345", "08042026", "0", "261234567001", "10042026", "BL-27521",
                                 "10042026", "02052026", "10", "586"})}));
}

} // namespace
