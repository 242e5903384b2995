// Block K of layouts 010 to 013 for company 2753, July 2026: stock in an own warehouse and in
// one held by a third party, a product transformation, two production schedules of a cut
// (one closed in the month, one still open), its deboning weighings and a requisition, and a
// processing schedule on a line that produces through a third party.
#include "Egk1Fixture.h"

namespace {

using egk1::line;
using egk1::registros;
using fiscaltest::TestDatabase;

const QDate kInicio(2026, 7, 1);
const QDate kFim(2026, 7, 31);
constexpr int kEmpresa = 2753;
constexpr int kPeriodo = 275301;

const char* const kFixture = R"SQL(
insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep)
values (2753, 'FRIGORIFICO LEIAUTES ANTIGOS LTDA', 'J', '11444777000323', '110042492118', 'SP', '13015000');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final)
values (275301, 2753, 'P', date '2026-07-01', date '2026-07-31');
insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, id_tipo_item_efd) values
  (27531, 'CARCACA', 'P', 'KG', (select id_tipo_item_efd from tresk_fis.tipo_item_efd where codigo_tipo_efd = '04')),
  (27532, 'FILME PLASTICO', 'M', 'UN', (select id_tipo_item_efd from tresk_fis.tipo_item_efd where codigo_tipo_efd = '01')),
  (27533, 'CORTE DESOSSADO', 'P', 'KG', (select id_tipo_item_efd from tresk_fis.tipo_item_efd where codigo_tipo_efd = '04')),
  (27534, 'DIANTEIRO', 'P', 'KG', (select id_tipo_item_efd from tresk_fis.tipo_item_efd where codigo_tipo_efd = '04'));
insert into tresk_pcp.familia (id_familia, descricao, ordem_custo) values (27531, 'DESOSSA', 5);
insert into tresk_pcp.grupo (id_grupo, descricao, id_familia, apuracao_rendimento) values (27531, 'CORTES', 27531, 'P');
insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, codigo_unidade_medida,
       movimentacao_producao, id_grupo) values
  (27531, '27531', 27531, 'CARCACA', 'KG', 'A', null),
  (27533, '27533', 27533, 'CORTE DESOSSADO', 'KG', 'A', 27531),
  (27534, '27534', 27534, 'DIANTEIRO', 'KG', 'A', null);
insert into tresk_pcp.grupo_materia_prima (id_grupo, sequencial_produto) values (27531, 27531), (27531, 27534);
insert into tresk_pcp.ficha_tecnica (id_ficha_tecnica, sequencial_produto) values (27531, 27533);

insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada) values
  (27531, 2753, 'CAMARA FRIA', 0, null), (27532, 2753, 'DEPOSITO DO PARCEIRO', 1, 108);
insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, quantidade) values
  (27531, 27531, date '2026-06-30', 'I', 200.5), (27531, 27531, date '2026-07-10', 'S', -50),
  (27531, 27531, date '2026-08-02', 'S', -100), (27532, 27531, date '2026-07-03', 'E', 10),
  (27532, 27532, date '2026-07-03', 'E', 12), (27531, 27534, date '2026-07-05', 'E', 0);

insert into tresk_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) values
  (27531, 2753, 'DESOSSA', 'P'), (27532, 2753, 'BENEFICIAMENTO EXTERNO', 'B');
insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, origem,
       id_linha_producao, id_familia) values
  (27531, timestamp '2026-07-06 08:00', timestamp '2026-07-08 17:00', 'P', 'M', 27531, 27531),
  (27532, timestamp '2026-07-20 08:00', null, 'P', 'M', 27531, 27531),
  (27533, timestamp '2026-07-22 08:00', timestamp '2026-07-25 12:00', 'P', 'B', 27532, 27531);
insert into tresk_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) values (27531, 27531, 27533);
insert into tresk_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade_produzida)
values (27531, 27533, 27533, 200);
insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_almoxarifado,
       especie_movimento, data_producao, peso, quantidade) values
  (27531, 27531, 27533, 27531, 'PRD', timestamp '2026-07-07 10:00', 1000, 50),
  (27532, 27532, 27533, 27531, 'PRD', timestamp '2026-07-21 10:00', 500, 25),
  (27533, null, 27533, 27531, 'TRF', timestamp '2026-07-15 10:00', 80, 4);
insert into tresk_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, data_pesagem, peso) values
  (27531, 27531, 27531, timestamp '2026-07-07 09:00', 600), (27532, 27531, 27534, timestamp '2026-07-06 09:00', 400);
insert into tresk_mat.requisicao (id_requisicao, id_tabela_pcp, sequencial_produto, codigo_almoxarifado, data_atendimento)
values (27531, 27531, 27533, 27531, timestamp '2026-07-07 11:00');
insert into tresk_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, quantidade_retirada)
values (27531, 27531, 27532, 3.5);
-- Quartering: a quarter batch of the cut from a carcass of a slaughter batch still open.
insert into tresk_pec.especie_gado (id_especie_gado, descricao, codigo_material_recebimento, sequencial_produto)
values (27531, 'BOVINO LEIAUTES ANTIGOS', null, 27531);
insert into tresk_pec.lote_abate (id_lote_abate, id_linha_producao, id_especie_gado, data)
values (27531, 27531, 27531, date '2026-07-06');
insert into tresk_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1, peso2) values (27531, 27531, 150, 148);
insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_almoxarifado,
       especie_movimento, data_producao, peso, quantidade)
values (27534, null, 27533, 27531, 'QUA', timestamp '2026-07-07 14:00', 296.5, 2);
insert into tresk_pcp.quarteio (id_quarteio, id_carcaca_pesagem, id_lote_entrada) values (27531, 27531, 27534);
-- The processing schedule's return: an entry of six rolls of film, which the third party used.
insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
       serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, forma_emissao, categoria,
       id_entidade_dest)
values (275351, 2753, 0, 1, 4, '1', 9001, '3526' || lpad('275351', 40, '0'), date '2026-07-24', date '2026-07-25', 'A', 1, 1, 108);
insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
       sequencial_categoria_entrada, id_entidade, data_emissao)
values (275351, 275351, 2753, 9001, '1', 1, 108, date '2026-07-24');
insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)
values (2753511, 275351, 27532, 6);
insert into tresk_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp, sequencial_nota_entrada, tipo_retorno)
values (27533, 275351, 'A');
insert into tresk_pcp.transformacao_produto (id_transformacao_produto, produto_origem, produto_destino,
       codigo_almoxarifado, data_fechamento) values (27531, 27531, 27533, 27531, timestamp '2026-07-15 10:00');
insert into tresk_pcp.transformacao_produto_item (id_transformacao_produto_item, id_transformacao_produto, id_lote_entrada)
values (27531, 27531, 27533);
)SQL";

class BlocoK010Test : public egk1::Egk1Test {
protected:
    static void SetUpTestSuite()
    {
        if (TestDatabase::available())
            fiscaltest::adminExec(QString::fromUtf8(kFixture));
    }

    // The pass and the block, as the run calls them.
    static egk1::Saida blocoK(int leiaute, const egk1::Periodo0000& flags)
    {
        return gera(leiaute, kEmpresa, kPeriodo, kInicio, kFim, flags, [](efd::Run010& run) {
            efd::passeBlocoK010(run);
            efd::blocoK010(run);
        });
    }

    static egk1::Periodo0000 completo(int tipoDoc = 0)
    {
        egk1::Periodo0000 f;
        f.geraBlocoK = 1;
        f.tipoDocBlocoK = tipoDoc;
        return f;
    }
};

// Layout 013 in full: stock grouped per item (the own warehouse's empty participant wins),
// the transformation, one monthly document of the cut with the deboning inputs shared
// 600/400, the quartered carcass and the requisitioned film, and the processing by the third
// party with the film it used.
TEST_F(BlocoK010Test, Leiaute013Completo)
{
    const egk1::Saida s = blocoK(13, completo());
    const QStringList esperado{
        line({"K001", "0"}),
        line({"K100", "01072026", "31072026"}),
        line({"K200", "31072026", "27531", "160,500", "0", ""}),
        line({"K200", "31072026", "M27532", "12,000", "1", "108"}),
        line({"K220", "15072026", "27531", "27533", "80,000", "80,000"}),
        line({"K230", "06072026", "08072026", "5-202607", "27533", "1500"}),
        line({"K235", "07072026", "27531", "900,000", ""}),
        line({"K235", "06072026", "27534", "600,000", ""}),
        line({"K235", "07072026", "27531", "296,500", ""}),
        line({"K235", "07072026", "M27532", "3,500", ""}),
        line({"K250", "25072026", "27533", "200,000"}),
        line({"K255", "25072026", "M27532", "6,000", ""}),
        line({"K990", "13"}),
    };
    EXPECT_EQ(s.linhas, esperado);
    const QMap<QString, int> contagens{{"K001", 1}, {"K100", 1}, {"K200", 2}, {"K220", 1}, {"K230", 1},
                                       {"K235", 4}, {"K250", 1}, {"K255", 1}, {"K990", 1}};
    EXPECT_EQ(s.contagens, contagens);

    // What the pass collected for block 0, one row per occurrence.
    const QMap<int, QStringList> chaves{
        {6, {"27532|27532", "27532|27532", "M27532|27532"}},
        {10, {"27531|", "27531|27531", "27531|", "27531|", "27533|", "27533|", "27533|27533", "27534|"}},
        {11, {"KG|", "UN|", "UN|", "UN|"}},
        {13, {"|108"}},
        {14, {"5-202607|"}},
        {15, {"27531|", "27531|", "27533|", "27534|", "M27532|", "M27532|"}},
    };
    for (auto it = chaves.constBegin(); it != chaves.constEnd(); ++it) {
        QStringList esperadas = it.value(), obtidas = s.chaves.value(it.key());
        esperadas.sort();
        obtidas.sort();
        EXPECT_EQ(obtidas, esperadas) << "chave " << it.key();
    }
}

// The grouping of the production documents by tipo_doc_bloco_k: one line per day (1) or per
// schedule (2), the open schedule without an end date and without inputs.
TEST_F(BlocoK010Test, DocumentosDeProducaoPorAgrupamento)
{
    const struct {
        int tipo;
        QStringList k230;
    } casos[] = {
        {1, {line({"K230", "06072026", "08072026", "5-20260706", "27533", "1000"}),
             line({"K230", "20072026", "", "5-20260720", "27533", "500"})}},
        {2, {line({"K230", "06072026", "08072026", "5-27531", "27533", "1000"}),
             line({"K230", "20072026", "", "5-27532", "27533", "500"})}},
    };
    for (const auto& c : casos) {
        const egk1::Saida s = blocoK(13, completo(c.tipo));
        EXPECT_EQ(registros(s.linhas, {"K230"}), c.k230) << c.tipo;
        // The inputs follow the closed document only: 1000 shared 600/400.
        EXPECT_EQ(registros(s.linhas, {"K230", "K235"}),
                  (QStringList{c.k230[0], line({"K235", "07072026", "27531", "600,000", ""}),
                               line({"K235", "06072026", "27534", "400,000", ""}),
                               line({"K235", "07072026", "27531", "296,500", ""}),
                               line({"K235", "07072026", "M27532", "3,500", ""}), c.k230[1]}))
            << c.tipo;
    }
}

// The switches of record 0000 and the layouts: no block K, stock only, and the older
// layouts' K220 (no transformation source before 013, five fields before 012) and K250
// (from the returns of processing in 010, none here).
TEST_F(BlocoK010Test, ChavesDoPeriodoELeiautes)
{
    egk1::Periodo0000 semBlocoK;
    egk1::Saida s = blocoK(13, semBlocoK);
    EXPECT_EQ(s.linhas, (QStringList{line({"K001", "1"}), line({"K990", "2"})}));
    EXPECT_TRUE(s.chaves.value(13).isEmpty());
    EXPECT_TRUE(s.chaves.value(14).isEmpty());

    egk1::Periodo0000 soEstoque = completo();
    soEstoque.blocoKCompleto = 1;
    s = blocoK(13, soEstoque);
    EXPECT_EQ(registros(s.linhas, {"K001", "K230", "K990"}), (QStringList{line({"K001", "0"}), line({"K990", "5"})}));
    EXPECT_TRUE(s.chaves.value(14).isEmpty());

    const struct {
        int leiaute;
        int linhasK220;
        bool k250;
    } casos[] = {{12, 0, true}, {11, 0, true}, {10, 0, false}};
    for (const auto& c : casos) {
        s = blocoK(c.leiaute, completo());
        EXPECT_EQ(registros(s.linhas, {"K220"}).size(), c.linhasK220) << c.leiaute;
        EXPECT_EQ(registros(s.linhas, {"K250"}).size(), c.k250 ? 1 : 0) << c.leiaute;
        EXPECT_EQ(registros(s.linhas, {"K230"}),
                  QStringList{line({"K230", "06072026", "08072026", "5-202607", "27533", "1500"})})
            << c.leiaute;
    }
}

} // namespace
