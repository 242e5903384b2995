#include "ProducaoFixture.h"

#include "GlobalRoutines.h"

namespace {

using blocok::comPrefixo;
using blocok::line;

// The demo plant with what its month does not show:
//   company 15 (another CNPJ) quarters a carcass of the plant's lot into its own TRAS lot and
//   transforms DIAN into CORT in its own warehouse: neither may reach the plant's file;
//   a transformation of CORT into CORT (no reclassification);
//   order 140120 of CORA, programmed 26/02 and still open, with a lot and bags on 31/03;
//   RABO, an offal product whose group produced no slaughter-yield weight in the range, so that
//   its only consumption query would divide by zero;
//   MOID, 2.498 kg minced from 0.2 kg of trimmings and 999.8 kg of fat: the trimmings' share is
//   0.0004996, rounded to six decimals before the three of the file;
//   period 1403 of January 2026: production (TRAS, with 2 bags) but no stock yet.
class CasosProducaoTest : public blocok::ProducaoFixture {
protected:
    static void SetUpTestSuite()
    {
        if (!fiscaltest::TestDatabase::available())
            return;
        exec(QStringLiteral(
            "insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep) "
            "values (15, 'OUTRO FRIGORIFICO LTDA', 'J', '51209387000121', '286315424', 'MS', '79040000'); "
            "insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, terceiros) values "
            "(1501, 15, 'Camara fria', 0); "
            "insert into tresk_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) values "
            "(1501, 15, 'Abate', 'A'); "
            "insert into tresk_pcp.tabela_pcp (id_tabela_pcp, data_programacao, data_encerramento, operacao, "
            "producao_conjunta, id_linha_producao, id_familia) values "
            "(150101, '2026-03-03 06:00', '2026-03-03 15:00', 'P', 0, 1501, 1401), "
            "(140120, '2026-02-26 08:00', null, 'P', 0, 1402, 1402), "
            "(140121, '2026-03-20 06:00', '2026-03-20 12:00', 'P', 0, 1402, 1401), "
            "(140130, '2026-01-15 06:00', '2026-01-15 12:00', 'P', 0, 1402, 1401); "
            "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, "
            "id_tipo_item_efd) values "
            "(1411, 'Rabo bovino', 'P', 'KG', 6), (1412, 'Carne moida', 'P', 'KG', 5), "
            "(1413, 'Retalho bovino', 'P', 'KG', 4), (1414, 'Gordura bovina', 'P', 'KG', 4); "
            "insert into tresk_pcp.grupo (id_grupo, descricao, id_familia) values "
            "(1407, 'Rabos', 1402), (1408, 'Moidos', 1401); "
            "insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, "
            "codigo_unidade_medida, id_grupo) values "
            "(1411, 'RABO', 1411, 'Rabo', 1, 'KG', 1407), (1412, 'MOID', 1412, 'Moida', 1, 'KG', 1408), "
            "(1413, 'RETA', 1413, 'Retalho', 1, 'KG', 1403), (1414, 'GORD', 1414, 'Gordura', 1, 'KG', 1403); "
            "insert into tresk_pcp.grupo_materia_prima (id_grupo, sequencial_produto) values "
            "(1407, 1401), (1408, 1413), (1408, 1414); "
            "insert into tresk_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto) values "
            "(140120, 140120, 1408), (140121, 140121, 1412); "
            "insert into tresk_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, "
            "codigo_almoxarifado, id_parametro_lote, especie_movimento, data_producao, peso, quantidade) values "
            "(1501011, 150101, 1403, 1501, 1401, 'PRD', '2026-03-03 09:00', 40, 1), "
            "(1501111, null, 1405, 1501, 1401, 'TRF', '2026-03-22 10:00', 12, 1), "
            "(1401112, null, 1405, 1401, 1401, 'TRF', '2026-03-23 10:00', 3, 1), "
            "(1401201, 140120, 1408, 1401, 1401, 'PRD', '2026-03-20 10:00', 30, 1), "
            "(1401002, 140104, 1411, 1401, 1401, 'PRD', '2026-03-02 15:30', 5, 1), "
            "(1401211, 140121, 1412, 1401, 1401, 'PRD', '2026-03-20 11:00', 2.498, 1), "
            "(1401301, 140130, 1403, 1401, 1401, 'PRD', '2026-01-15 11:00', 40, 1); "
            "insert into tresk_pcp.quarteio (id_quarteio, id_carcaca_pesagem, id_lote_entrada) values "
            "(1501011, 140101, 1501011); "
            "insert into tresk_pcp.transformacao_produto (id_transformacao_produto, produto_origem, produto_destino, "
            "codigo_almoxarifado, data_fechamento) values "
            "(1501, 1404, 1405, 1501, '2026-03-22 11:00'), (1402, 1405, 1405, 1401, '2026-03-23 11:00'); "
            "insert into tresk_pcp.transformacao_produto_item (id_transformacao_produto_item, "
            "id_transformacao_produto, id_lote_entrada) values (1501, 1501, 1501111), (1402, 1402, 1401112); "
            "insert into tresk_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, "
            "data_pesagem, peso) values "
            "(1401211, 140121, 1413, '2026-03-20 07:00', 0.2), (1401212, 140121, 1414, '2026-03-20 07:30', 999.8); "
            "insert into tresk_mat.requisicao (id_requisicao, id_tabela_pcp, sequencial_produto, codigo_almoxarifado, "
            "data_atendimento) values (140120, 140120, 1408, 1402, '2026-03-31 07:00'), "
            "(140130, 140130, 1403, 1402, '2026-01-15 07:00'); "
            "insert into tresk_mat.item_requisicao (id_item_requisicao, id_requisicao, codigo_material, "
            "quantidade_retirada) values (140120, 140120, 1410, 7), (140130, 140130, 1410, 2); "
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "data_final, nome_contador, cpf_contador, crc_contador, atividade_preponderante, gera_bloco_k, "
            "bloco_k_completo, tipo_doc_bloco_k) values "
            "(1403, 14, 'P', 2026, 1, date '2026-01-01', date '2026-01-31', 'X', '1', '1', 0, 1, 0, 0)"));
    }
};

// The rows of other companies stay out of K220 and of the quartering consumption; an origin
// equal to its destination gives no K220 line.
TEST_F(CasosProducaoTest, SoOGrupoDaEmpresa)
{
    const QStringList lines = gera();
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|K220|")),
              (QStringList{line({"K220", "18032026", "TRAS", "DIAN", "15,000", "15,000"}),
                           line({"K220", "22032026", "DIAN", "CORT", "12,000", "12,000"})}));
    const qsizetype tras = lines.indexOf(line({"K230", "03032026", "03032026", "10-202603", "TRAS", "620,000"}));
    ASSERT_GE(tras, 0);
    EXPECT_EQ(lines.at(tras + 1), line({"K235", "03032026", "CARC", "620,000", ""}));
    EXPECT_TRUE(lines.at(tras + 2).startsWith(QStringLiteral("|K230|")));
}

// The documents the demo month does not have, in their place among the others: an order still
// open that began in February (start moved to 01/03, no end, consumption up to 31/03, code of
// its own month), the six-then-three decimal rounding of a small share, and an offal product
// whose share would divide by zero: its K230 line stands alone and the audit log notes it.
TEST_F(CasosProducaoTest, DocumentosDeBorda)
{
    fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set ativa_log_auditoria = 0"));
    fiscal::LogAuditoriaAtivo = true;
    const QStringList lines = gera();
    fiscal::LogAuditoriaAtivo = false;
    fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set ativa_log_auditoria = 1"));

    QStringList producao;
    for (const QString& l : lines)
        if (l.startsWith(QStringLiteral("|K230|")) || l.startsWith(QStringLiteral("|K235|")))
            producao << l;
    const QStringList esperado{
        line({"K230", "02032026", "02032026", "10-202603", "CARC", "1030,000"}),
        line({"K235", "02032026", "BOI", "4,000", ""}),
        line({"K230", "03032026", "03032026", "10-202603", "DIAN", "410,000"}),
        line({"K235", "03032026", "CARC", "410,000", ""}),
        line({"K230", "03032026", "03032026", "10-202603", "TRAS", "620,000"}),
        line({"K235", "03032026", "CARC", "620,000", ""}),
        line({"K230", "04032026", "11032026", "10-202603", "CORT", "1000,000"}),
        line({"K235", "11032026", "DIAN", "400,000", ""}),
        line({"K235", "04032026", "TRAS", "600,000", ""}),
        line({"K235", "11032026", "M1410", "250,000", ""}),
        line({"K230", "20032026", "20032026", "10-202603", "MOID", "2,498"}),
        line({"K235", "20032026", "GORD", "2,498", ""}),
        line({"K235", "20032026", "RETA", "0,001", ""}),
        line({"K230", "01032026", "", "20-202602", "CORA", "30,000"}),
        // 4 heads times 30 over the 20 kg of slaughter yield of the offal group
        line({"K235", "02032026", "BOI", "6,000", ""}),
        line({"K235", "31032026", "M1410", "7,000", ""}),
        line({"K230", "02032026", "02032026", "20-202603", "FIGA", "20,000"}),
        line({"K235", "02032026", "BOI", "4,000", ""}),
        line({"K230", "02032026", "02032026", "20-202603", "RABO", "5,000"}),
    };
    EXPECT_EQ(producao, esperado);

    auto conn = fiscaltest::TestDatabase::instance().connect();
    EXPECT_EQ(conn->selectValue(QStringLiteral("select string_agg(action || '/' || observacao, ' | ') "
                                               "from tresk.log_tresk where form = 'F_ExportacaoEFD'"))
                  .toString(),
              QStringLiteral("Insert/Q_RegistroK235_DESOSSA - Não localizado ;02/03/2026;02/03/2026;14;RABO;5; "
                             "20-202603; 202603"));
}

// Production without stock: block K holds only its frame, while block 0 still lists the
// produced item, the input and the input's unit.
TEST_F(CasosProducaoTest, ProducaoSemEstoque)
{
    const QStringList lines = gera(1403, QDate(2026, 1, 1), QDate(2026, 1, 31));
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|K")), (QStringList{line({"K001", "1"}), line({"K990", "2"})}));
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0200|TRAS|")).size(), 1);
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0200|M1410|")).size(), 1);
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0190|UN|")).size(), 1);
}

} // namespace
