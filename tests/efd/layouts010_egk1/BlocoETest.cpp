// Block E of layouts 010 to 013 from a closed period of company 2751 (São Paulo, March 2026):
// the period's totals, seven adjustment lines of the four kinds of origin, a substitution
// state, a differential state with a differential and a fund row, and the IPI row.
#include "Egk1Fixture.h"

#include "db/Query.h"

namespace {

using egk1::line;
using egk1::registros;
using fiscaltest::TestDatabase;

// The documents are picked by entry or exit date within these limits: note 275015, issued on 27
// February and entered on 2 March, gives the E510 line of CFOP 1102.
const QDate kInicio(2026, 3, 1);
const QDate kFim(2026, 3, 31);
// The SQL below repeats this number and the period ids as literals, because a raw string cannot
// take constants, so a change must be made in both places.
constexpr int kEmpresa = 2751;
constexpr int kPeriodo = 275001;
// The February period has neither items nor state rows, and its due date, revenue code and
// obligation are null, so it exercises the empty branches.
constexpr int kSemAjustes = 275002;

// The whole script goes to the server in one call because the functions created in pg_temp exist
// only in the session that made them. The amounts are chosen so that sums stay recognisable, and
// the blanks around ' Outros débitos ' and ' FEEF de março ' are there to be trimmed. The FEEF
// rows have no due date, while the two rows of origin U have different ones, which is what gives
// them separate E116 lines.
const char* const kFixture = R"SQL(
insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, inscricao_estadual, uf, cep)
values (2751, 'APURACAO LEIAUTES ANTIGOS LTDA', 'J', '11444777000161', '110042490114', 'SP', '13015000');
insert into tresk_fis.tabela_obrigacao_icms (id_tabela_obrigacao_icms, codigo_obrigacao, descricao)
select 27501, '000', 'ICMS a recolher' where not exists (select 1 from tresk_fis.tabela_obrigacao_icms where codigo_obrigacao = '000');
insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final,
       valor_saida, valor_entrada, estorno_credito, estorno_debito, saldo_credor_periodo_anterior,
       saldo_devedor, deducao, imposto_recolher, saldo_credor_transportar,
       data_vencimento_recolher, codigo_receita_efd, id_tabela_obrigacao_icms)
values (275001, 2751, 'P', date '2026-03-01', date '2026-03-31',
        12345.67, 8000.00, 100.50, 50.25, 1000.00, 3245.92, 0, 2000.10, 0,
        date '2026-04-10', '046-2', (select id_tabela_obrigacao_icms from tresk_fis.tabela_obrigacao_icms where codigo_obrigacao = '000')),
       (275002, 2751, 'P', date '2026-02-01', date '2026-02-28',
        1234.56, 0, 0, 0, 0, 0, 0, 0, 1234.5, null, null, null);
insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) values
  (27501, ' Outros débitos ', 'D', 0), (27502, 'Outros créditos', 'C', 0),
  (27503, 'Estorno de crédito', 'C', 1), (27504, 'FEEF', 'D', 0);
insert into tresk_fis.apuracao_icms_item (id_apuracao_icms_item, id_apuracao_icms, id_historico_icms,
       codigo_ajuste, valor, observacao, origem, data_vencimento) values
  (2750101, 275001, 27501, 'SP020099', 1234.5, null, null, null),
  (2750102, 275001, 27502, 'SP010099', 300.00, null, 'M', null),
  (2750103, 275001, 27503, 'SP019999', 77.77, null, 'M', null),
  (2750104, 275001, 27504, 'MT029999', 200.00, ' FEEF de março ', 'F', null),
  (2750105, 275001, 27504, 'MT029999', 150.00, 'FEEF complemento', 'F', null),
  (2750106, 275001, 27502, 'MS010001', 40.00, null, 'U', date '2026-04-15'),
  (2750107, 275001, 27501, 'MS020001', 60.00, null, 'U', date '2026-04-20');
insert into tresk_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida,
       valor_devolucao_icms_st, estorno_credito, estorno_debito, saldo_devedor, imposto_recolher,
       data_vencimento_recolher, codigo_receita_efd, id_tabela_obrigacao_icms)
values (2750101, 275001, 'RJ', 500.00, 5.00, 3.00, 2.00, 508.00, 508.00, date '2026-04-09', '100099',
        (select id_tabela_obrigacao_icms from tresk_fis.tabela_obrigacao_icms where codigo_obrigacao = '000'));
insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st, id_historico_icms, codigo_ajuste, valor)
values (2750101, 27501, 'RJ020001', 10.00);
insert into tresk_fis.apuracao_difal (id_apuracao_difal, id_apuracao_icms, uf, origem, valor_saida_difal,
       valor_saida_fcp, valor_entrada_difal, valor_entrada_fcp, saldo_devedor, imposto_recolher,
       data_vencimento_recolher, codigo_receita_efd)
values (2750101, 275001, 'MG', 'D', 100.00, 0, 10.00, 0, 90.00, 90.00, date '2026-04-09', '100102'),
       (2750102, 275001, 'MG', 'F', 0, 20.00, 0, 0, 20.00, 20.00, date '2026-04-09', '100102');
insert into tresk_fis.apuracao_difal_item (id_apuracao_difal, id_historico_icms, codigo_ajuste, valor) values
  (2750101, 27501, 'MG020002', 5.00), (2750102, 27501, 'MG020002', 5.00);
insert into tresk_fis.historico_ipi (id_historico_ipi, descricao, tipo, estorno) values (27501, 'Outros débitos IPI', 'D', 0);
insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa, saldo_credor_periodo_anterior, valor_saida,
       valor_entrada, estorno_debito, estorno_credito, saldo_credor_transportar, imposto_recolher)
values (275001, 2751, 10.00, 300.00, 120.00, 1.00, 2.00, 0, 171.00);
insert into tresk_fis.apuracao_ipi_item (id_apuracao_ipi, id_historico_ipi, codigo_ajuste, valor)
values (275001, 27501, '001', 5.00);

-- March documents with IPI: two sales of the same total, a sale of two items, an item with
-- IPI but no rate, and an entry issued in February and entered in March.
create function pg_temp.nf(p_id numeric, p_tipo int, p_emit int, p_emis date, p_ent date, p_cat int) returns void
  language sql as $$
  insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
         serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, forma_emissao,
         categoria, id_entidade_dest)
  values (p_id, 2751, p_tipo, p_emit, 4, '1', p_id, '3526' || lpad(p_id::text, 40, '0'), p_emis, p_ent, 'A', 1, p_cat, 203);
  insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, serie,
         sequencial_categoria_entrada, id_entidade, data_emissao)
  select p_id, p_id, 2751, p_id, '1', p_cat, 203, p_emis where p_tipo = 0;
  insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie,
         sequencial_categoria_pedido, id_entidade, data_emissao)
  select p_id, p_id, 2751, p_id, '1', p_cat, 203, p_emis where p_tipo = 1;
$$;
create function pg_temp.it(p_id numeric, p_nota numeric, p_num int, p_cfop int, p_total numeric, p_cst int,
                           p_base numeric, p_aliq numeric, p_ipi numeric) returns void
  language sql as $$
  insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_natureza_operacao,
         unidade_medida, quantidade, total_item, cst_icms, cst_ipi, base_calculo_ipi, aliquota_ipi, valor_ipi)
  values (p_id, p_nota, p_num, '10010', p_cfop, 'PC', 1, p_total, 0, p_cst, p_base, p_aliq, p_ipi);
  update tresk_nfe.nota_fiscal set valor_total = valor_total + p_total, total_produtos = total_produtos + p_total
   where id_nota_fiscal = p_nota;
$$;
select pg_temp.nf(275011, 1, 0, date '2026-03-05', date '2026-03-05', 1);
select pg_temp.it(2750111, 275011, 1, 5102, 1000, 50, 1000, 10, 100);
select pg_temp.nf(275012, 1, 0, date '2026-03-06', date '2026-03-06', 1);
select pg_temp.it(2750121, 275012, 1, 5102, 1000, 50, 1000, 10, 100);
select pg_temp.nf(275013, 1, 0, date '2026-03-07', date '2026-03-07', 1);
select pg_temp.it(2750131, 275013, 1, 5102, 900, 50, 900, 10, 90);
select pg_temp.it(2750132, 275013, 2, 5102, 600, 50, 600, 10, 60);
select pg_temp.nf(275014, 1, 0, date '2026-03-08', date '2026-03-08', 1);
select pg_temp.it(2750141, 275014, 1, 5102, 300, 50, 300, 0, 10);
select pg_temp.nf(275015, 0, 1, date '2026-02-27', date '2026-03-02', 1);
select pg_temp.it(2750151, 275015, 1, 1102, 400, 0, 400, 5, 20);
)SQL";

// The tests share one set of rows, inserted once for the suite. A test that changes a row must put
// it back, since the others expect the values of the script.
class BlocoE010Test : public egk1::Egk1Test {
protected:
    static void SetUpTestSuite()
    {
        // The suite's setup runs before its first test, so it needs its own check: without a
        // database there is nothing to insert into.
        if (!TestDatabase::available())
            return;
        // The script holds accented text that comes back in E111, E220 and E311, so it must be
        // decoded as UTF-8; another decoding would make the expected descriptions differ.
        fiscaltest::adminExec(QString::fromUtf8(kFixture));
    }

    // Runs the block E writer for one period and returns its lines and its counts per record type.
    // The dates follow from the id: kPeriodo gets March, and another id gets February 2026.
    static egk1::Saida blocoE(int leiaute, int periodo, int indAtiv = 0)
    {
        egk1::Periodo0000 flags;
        // With 0 the IPI group (E500 to E520) is written; the test of the period without movement
        // passes 1 and expects no such group.
        flags.indAtiv = indAtiv;
        return gera(leiaute, kEmpresa, periodo, periodo == kPeriodo ? kInicio : QDate(2026, 2, 1),
                    periodo == kPeriodo ? kFim : QDate(2026, 2, 28), flags, efd::blocoE010);
    }
};

// Layout 013 in full: FEEF lines leave the ordinary debits for the special debits, FUNDERSUL
// lines join the special debits whatever their type, stay out of E111 and give one E116 per
// due date; the substitution and differential states and the IPI close the block. E510 counts
// a document total once per CFOP and situation, and two documents of equal total once.
TEST_F(BlocoE010Test, Leiaute013BlocoInteiro)
{
    // E110 traced: ordinary debits are 1234.50 + 60.00 = 1294,50 and credits 300.00 + 40.00 =
    // 340,00, so the two FUNDERSUL rows still count by their type there. Special debits are 200 +
    // 150 of FEEF plus 40 + 60 of FUNDERSUL = 450,00. The 77.77 reversal shows in E111 alone: the
    // reversal fields 100,50 and 50,25 are the period's own columns.
    const egk1::Saida s = blocoE(13, kPeriodo);
    // E510 for CFOP 5102: the base is 1000 + 1000 + 900 + 600 = 3500 and the tax 100 + 100 + 90 +
    // 60 = 350, but the total is 1000 + 1500 = 2500 because the two sales of 1000 count once. Note
    // 275014, with tax but a zero rate, is left out of all three; otherwise they would be 2800,
    // 3800 and 360.
    const QStringList esperado{
        line({"E001", "0"}),
        line({"E100", "01032026", "31032026"}),
        line({"E110", "12345,67", "0,00", "1294,50", "100,50", "8000,00", "0,00", "340,00", "50,25", "1000,00",
              "3245,92", "0,00", "2000,10", "0,00", "450,00"}),
        line({"E111", "SP020099", "Outros débitos", "1234,5"}),
        line({"E111", "SP010099", "Outros créditos", "300"}),
        line({"E111", "SP019999", "Estorno de crédito", "77,77"}),
        line({"E111", "MT029999", "FEEF de março", "200"}),
        line({"E111", "MT029999", "FEEF complemento", "150"}),
        line({"E116", "000", "2000,1", "10042026", "046-2", "", "", "", "", "032026"}),
        line({"E116", "090", "350", "05042026", "9800", "", "", "", "Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT",
              "032026"}),
        line({"E116", "090", "40", "15042026", "910", "", "", "", "Recolhimento da contribuição destinada ao FUNDERSUL", "032026"}),
        line({"E116", "090", "60", "20042026", "910", "", "", "", "Recolhimento da contribuição destinada ao FUNDERSUL", "032026"}),
        line({"E200", "RJ", "01032026", "31032026"}),
        line({"E210", "1", "0,00", "5,00", "0,00", "2,00", "0,00", "500,00", "13,00", "0,00", "508,00", "0,00", "508,00",
              "0,00", "0,00"}),
        line({"E220", "RJ020001", "Outros débitos", "10"}),
        line({"E250", "000", "508", "09042026", "100099", "", "", "", "", "032026"}),
        line({"E300", "MG", "01032026", "31032026"}),
        line({"E310", "1", "0,00", "100,00", "5,00", "10,00", "0,00", "90,00", "0,00", "90,00", "0,00", "0",
              "0,00", "20,00", "5,00", "0,00", "0,00", "20,00", "0,00", "20,00", "0,00", "0"}),
        line({"E311", "MG020002", "Outros débitos", "10,00"}),
        line({"E316", "003", "110,00", "09042026", "100102", "", "", "", "", "032026"}),
        line({"E500", "0", "01032026", "31032026"}),
        line({"E510", "1102", "00", "400", "400", "20"}),
        line({"E510", "5102", "50", "2500", "3500", "350"}),
        line({"E520", "10,00", "300,00", "120,00", "6,00", "2,00", "0,00", "171,00"}),
        line({"E990", "25"}),
    };
    // Comparing the whole list checks order as well as content. Other sums in it: E210 has 3.00 of
    // reversal + 10.00 of adjustment = 13,00, E311 joins 5.00 + 5.00 of the two MG rows, E316
    // joins 90.00 + 20.00 = 110,00, and E520 has 1.00 + 5.00 = 6,00. Decimals depend on the
    // record: E111 and E116 drop trailing zeros (2000,1) while E110 and E311 keep two places
    // (2000,10).
    EXPECT_EQ(s.linhas, esperado);
    // The counts are kept apart from the lines, so they are checked on their own. They add up to
    // 25, the number in E990, which counts itself.
    const QMap<QString, int> contagens{{"E001", 1}, {"E100", 1}, {"E110", 1}, {"E111", 5}, {"E116", 4},
                                       {"E200", 1}, {"E210", 1}, {"E220", 1}, {"E250", 1}, {"E300", 1},
                                       {"E310", 1}, {"E311", 1}, {"E316", 1}, {"E500", 1}, {"E510", 2},
                                       {"E520", 1}, {"E990", 1}};
    EXPECT_EQ(s.contagens, contagens);
}

// What the older layouts do differently with the same adjustment lines.
TEST_F(BlocoE010Test, AjustesPorLeiaute)
{
    // The period's own payment, expected in all the layouts of this test: imposto_recolher 2000.10
    // with the due date and revenue code of the period row.
    const QString e116Proprio = line({"E116", "000", "2000,1", "10042026", "046-2", "", "", "", "", "032026"});
    // The two FEEF rows, 200 + 150, make one payment. The rows hold no due date, so 05042026 is
    // set by the writer.
    const QString feef = line({"E116", "090", "350", "05042026", "9800", "", "", "",
                               "Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT", "032026"});
    const struct {
        int leiaute;
        // The two fields trade the same 350: layout 012 has 1294,50 and 350,00, while 011 and 010
        // leave FEEF among the ordinary debits, 1294.50 + 350.00 = 1644,50, with no special
        // debits. FUNDERSUL enters the special debits in 013 and not in 012.
        QString debitos, debEsp;
        // There are seven descriptions against the five E111 lines of 013, because the two
        // FUNDERSUL rows are listed here. Layout 012 takes the FEEF text from the row's
        // observation, 011 and 010 from the history's description.
        QStringList e111Descricoes;
        QStringList e116;
    } casos[] = {
        {12, "1294,50", "350,00",
         {"Outros débitos", "Outros débitos", "Outros créditos", "Outros créditos", "Estorno de crédito",
          "FEEF de março", "FEEF complemento"},
         {e116Proprio, feef}},
        {11, "1644,50", "0,00",
         {"Outros débitos", "Outros débitos", "Outros créditos", "Outros créditos", "Estorno de crédito", "FEEF", "FEEF"},
         {e116Proprio}},
        {10, "1644,50", "0,00",
         {"Outros débitos", "Outros débitos", "Outros créditos", "Outros créditos", "Estorno de crédito", "FEEF", "FEEF"},
         {e116Proprio}},
    };
    for (const auto& c : casos) {
        const egk1::Saida s = blocoE(c.leiaute, kPeriodo);
        // The credits stay at 340,00 in these layouts as in 013; the debits and the special debits
        // are what changes.
        EXPECT_EQ(registros(s.linhas, {"E110"}),
                  QStringList{line({"E110", "12345,67", "0,00", c.debitos, "100,50", "8000,00", "0,00", "340,00", "50,25",
                                    "1000,00", "3245,92", "0,00", "2000,10", "0,00", c.debEsp})})
            << c.leiaute;
        QStringList descricoes;
        // A line starts with a bar, so the split has an empty first part: index 1 is the record
        // type, 2 the adjustment code and 3 the description.
        for (const QString& l : registros(s.linhas, {"E111"}))
            descricoes << l.split(u'|').value(3);
        // The descriptions are gathered in file order, so this also checks that lines of one
        // history stay together.
        EXPECT_EQ(descricoes, c.e111Descricoes) << c.leiaute;
        EXPECT_EQ(registros(s.linhas, {"E116"}), c.e116) << c.leiaute;
    }
}

// Layout 010 reports each differential row on its own, bound by its id: two E300 for the
// same state, each E311 line unsummed, each E316 from its own row.
TEST_F(BlocoE010Test, Leiaute010DiferencialPorLinha)
{
    // The fund row gets its 20,00 in a column of its own within the same E310 shape, with the
    // differential debits at zero. From 011 on, E310 has a second half for the fund instead.
    const egk1::Saida s = blocoE(10, kPeriodo);
    const QStringList esperado{
        line({"E300", "MG", "01032026", "31032026"}),
        line({"E310", "1", "0,00", "100,00", "5,00", "0,00", "10,00", "0,00", "0,00", "90,00", "0,00", "90,00", "0,00", "0"}),
        line({"E311", "MG020002", "Outros débitos", "5,00"}),
        line({"E316", "003", "90,00", "09042026", "100102", "", "", "", "", "032026"}),
        line({"E300", "MG", "01032026", "31032026"}),
        line({"E310", "1", "0,00", "0,00", "5,00", "20,00", "0,00", "0,00", "0,00", "20,00", "0,00", "20,00", "0,00", "0"}),
        line({"E311", "MG020002", "Outros débitos", "5,00"}),
        line({"E316", "003", "20,00", "09042026", "100102", "", "", "", "", "032026"}),
    };
    // The four record types are filtered together so that their interleaving is kept: a group must
    // be complete before the next E300 opens.
    EXPECT_EQ(registros(s.linhas, {"E300", "E310", "E311", "E316"}), esperado);
}

// E316 declares the obligation the clerk stored on each row (table 5.4: 000 for the DIFAL, 006
// for the FCP here), so rows of one due date and revenue code but of two obligations are two
// lines in every layout; a row without one keeps 003, and pays on one line with a row of 003.
TEST_F(BlocoE010Test, E316TakesTheObligationStoredOnItsRow)
{
    // The column holds the id of the obligation, not its code: id 1000 is printed as 000 and id 6
    // as 006.
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.apuracao_difal set id_tabela_obrigacao_icms = case origem when 'D' then 1000 else 6 end "
        "where id_apuracao_difal in (2750101, 2750102)"));
    const QStringList esperado{
        line({"E316", "000", "90,00", "09042026", "100102", "", "", "", "", "032026"}),
        line({"E316", "006", "20,00", "09042026", "100102", "", "", "", "", "032026"}),
    };
    // The two rows share state, due date and revenue code, so the obligation alone keeps 90,00 and
    // 20,00 from being joined as 110,00.
    for (int leiaute : {10, 11, 12, 13})
        EXPECT_EQ(registros(blocoE(leiaute, kPeriodo).linhas, {"E316"}), esperado) << leiaute;

    // The DIFAL row stores 003 and the FCP row none: one obligation, so one 003 line of both from
    // 011 on (010 writes each row apart).
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.apuracao_difal set id_tabela_obrigacao_icms = case origem when 'D' then 3 end "
        "where id_apuracao_difal in (2750101, 2750102)"));
    // The CASE above has no ELSE, so the fund row becomes null and falls back to 003. It then
    // matches the stored 003 of the other row: 90.00 + 20.00 = 110,00.
    const QStringList umaLinha{line({"E316", "003", "110,00", "09042026", "100102", "", "", "", "", "032026"})};
    for (int leiaute : {11, 12, 13})
        EXPECT_EQ(registros(blocoE(leiaute, kPeriodo).linhas, {"E316"}), umaLinha) << leiaute;
    // In 010 both lines carry 003, the stored one and the fallback one, yet they are not summed.
    EXPECT_EQ(registros(blocoE(10, kPeriodo).linhas, {"E316"}),
              (QStringList{line({"E316", "003", "90,00", "09042026", "100102", "", "", "", "", "032026"}),
                           line({"E316", "003", "20,00", "09042026", "100102", "", "", "", "", "032026"})}));
    // Back to the null of the script, because the other tests expect 003 from these rows. The
    // checks above are EXPECT and not ASSERT, so a failed comparison does not return before this
    // statement.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_difal set id_tabela_obrigacao_icms = null "
                                         "where id_apuracao_difal in (2750101, 2750102)"));
}

// A period without adjustments, substitution or differential rows, of an industry-free
// company: zeros, the company's state with the zero E310 line (and the states of record 0015
// from 012 on), no IPI group and no E116 line when nothing is due.
TEST_F(BlocoE010Test, PeriodoSemMovimento)
{
    // The leading 0 marks a state without movement, where the MG lines have 1. The amounts come in
    // two halves, differential and fund, each closed by its own 0; layout 010 has a single half of
    // another length and spells its line out below.
    const QString zero310 = line({"E310", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0",
                                  "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0"});
    const struct {
        int leiaute;
        // In 013 the added state PR stands before the company's SP, and each brings an E300 and an
        // E310, so E990 is 8 rather than 6.
        QStringList esperado;
    } casos[] = {
        {13,
         {line({"E001", "0"}), line({"E100", "01022026", "28022026"}),
          line({"E110", "1234,56", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                "1234,50", "0,00"}),
          line({"E300", "PR", "01022026", "28022026"}), zero310, line({"E300", "SP", "01022026", "28022026"}), zero310,
          line({"E990", "8"})}},
        {11,
         {line({"E001", "0"}), line({"E100", "01022026", "28022026"}),
          line({"E110", "1234,56", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                "1234,50", "0,00"}),
          line({"E300", "SP", "01022026", "28022026"}), zero310, line({"E990", "6"})}},
        {10,
         {line({"E001", "0"}), line({"E100", "01022026", "28022026"}),
          line({"E110", "1234,56", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                "1234,50", "0,00"}),
          line({"E300", "SP", "01022026", "28022026"}),
          line({"E310", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0"}),
          line({"E990", "6"})}},
    };
    for (const auto& c : casos) {
        egk1::Periodo0000 flags;
        // Unlike the other tests, which run with 0, this one declares the company outside
        // industry, and that suppresses the IPI group.
        flags.indAtiv = 1;
        // This calls the generator directly because the helper has no parameter for the extra
        // states. The list is filled from 012 on; the earlier layouts get it empty.
        const egk1::Saida s = gera(c.leiaute, kEmpresa, kSemAjustes, QDate(2026, 2, 1), QDate(2026, 2, 28), flags,
                                   efd::blocoE010, c.leiaute >= 12 ? QStringList{"PR"} : QStringList{});
        // E110 repeats the stored columns even where they do not balance: debits of 1234,56 stand
        // beside a zero balance due and 1234,50 of credit carried forward. The writer does not
        // recompute them.
        EXPECT_EQ(s.linhas, c.esperado) << c.leiaute;
        // The line comparison cannot see the count map. An E500 entry there would fail here even
        // with a count of zero.
        EXPECT_FALSE(s.contagens.contains(QStringLiteral("E500"))) << c.leiaute;
    }
}

} // namespace
