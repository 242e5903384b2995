// Block E of the layout-019 file from periods computed by the packages and closed as the window
// closes them; every expected line is worked out by hand from the fixture.

#include "BlocoEFixture.h"
#include "SqlCatalog.h"
#include "db/Query.h"

#include <QRegularExpression>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

using blocoetest::BlocoETest;
using blocoetest::cols;
using blocoetest::line;
using blocoetest::registros;
using blocoetest::repeat;

const QDate kMarco(2026, 3, 1);
const QDate kFimMarco(2026, 3, 31);

QString zeroE310()
{
    return line(QStringList{"E310", "0"} + repeat(9, "0,00") + QStringList{"0"} + repeat(9, "0,00") + QStringList{"0"});
}

// The block E lines of a file: from E001 to E990.
QStringList blocoDoArquivo(const QStringList& file)
{
    qsizetype from = -1, to = -1;
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (from < 0 && file[i].startsWith(QLatin1String("|E001|")))
            from = i;
        if (file[i].startsWith(QLatin1String("|E990|")))
            to = i;
    }
    return (from < 0 || to < from) ? QStringList() : file.mid(from, to - from + 1);
}

// A month of a São Paulo company with every family of the block. Own ICMS: exits with ICMS of
// 700 + 120 + 30 = 850, entries with 400, of which the 50 of a purchase for consumption is
// reversed by the computation (EC), another debit of 100 and a deduction of 700 typed by hand:
// debits 1000, credits 400, deductions 700, so 600 of debit balance, nothing to pay and 100 of
// credit carried forward. The consumption purchase owes a rate difference of 40.009 (40.00 as
// the books truncate it), paid apart (E116) and declared as a special debit.
// ICMS ST: 180 withheld for Paraná, 10 of other debits, 30 of deductions, 15 paid by GNRE
// outside the apportionment. DIFAL: a sale of 20 of DIFAL and 5 of FCP to a consumer in Rio
// de Janeiro, with an FCP credit of 7 that leaves the FCP row 2 in credit. IPI: 600 on exits,
// 250 on entries, 5 of other debits, 10 of credit reversal, 40 of credits.
class MesCompleto : public BlocoETest {
protected:
    // Each test builds the month for a company of its own (the rows are committed).
    qint64 montaPeriodo(int c)
    {
        company(c, QStringLiteral("SP"), QStringLiteral("%1000000000101").arg(c), QStringLiteral("%1000000101").arg(c),
                cols({{"gerar_registro_c197", 1}, {"gera_registro_e116_difal", 1}, {"cons_dif_aliquota_c197", "I"}}));
        // the substitute registration in Paraná puts that state into record 0015
        exec(QStringLiteral("insert into tresk_fis.substituto_tributario (id_st, codigo_empresa, uf, inscricao_estadual)"
                            " values (:id, :c, 'PR', '1234567850')"),
             {{QStringLiteral("id"), 7000 + c}, {QStringLiteral("c"), c}});

        const qint64 venda = exit(c, QDate(2026, 3, 3), 1, QStringLiteral("SP"), cols({{"valor_total", 6600}}));
        item(venda, 5102, cols({{"total_item", 5000}, {"cst_icms", 0}, {"valor_icms", 600}, {"cst_ipi", 50},
                                {"aliquota_ipi", 10}, {"base_calculo_ipi", 5000}, {"valor_ipi", 500}}));
        item(venda, 5102, cols({{"total_item", 1000}, {"cst_icms", 0}, {"valor_icms", 100}, {"cst_ipi", 50},
                                {"aliquota_ipi", 10}, {"base_calculo_ipi", 1000}, {"valor_ipi", 100}}));
        item(exit(c, QDate(2026, 3, 10), 3, QStringLiteral("PR"), cols({{"valor_total", 1180}})), 6403,
             cols({{"total_item", 1000}, {"cst_icms", 10}, {"valor_icms", 120}, {"aliquota_icms_st", 18},
                   {"valor_icms_st", 180}}));
        item(exit(c, QDate(2026, 3, 12), 1, QStringLiteral("RJ"), cols({{"consumidor_final", 1}, {"valor_total", 250}})),
             6108,
             cols({{"total_item", 250}, {"cst_icms", 0}, {"valor_icms", 30}, {"valor_icms_inter_uf_destino", 20},
                   {"valor_combate_pobreza", 5}}));
        item(entry(c, QDate(2026, 3, 5), 1, QStringLiteral("SP"), cols({{"valor_total", 2750}})), 1102,
             cols({{"total_item", 2500}, {"cst_icms", 0}, {"valor_icms", 350}, {"cst_ipi", 0}, {"aliquota_ipi", 10},
                   {"base_calculo_ipi", 2500}, {"valor_ipi", 250}}));
        item(entry(c, QDate(2026, 3, 8), 2, QStringLiteral("MG"), cols({{"valor_total", 500}})), 2556,
             cols({{"total_item", 500}, {"cst_icms", 0}, {"valor_icms", 50}, {"diferencial_aliquota_icms", 1},
                   {"base_calculo_icms_diferencial", 500}, {"aliquota_icms_diferencial", 6},
                   {"valor_icms_diferencial", 40.009}, {"cod_ajuste_difal", "SP70000001"}}));

        const qint64 id = period(c, kMarco, kFimMarco);
        const qint64 outroDebito = ajuste(id, 40, 100.00);
        ajuste(id, 44, 700.00);
        exec(QStringLiteral("insert into tresk_fis.historico_icms_inf_adicionais (id_apuracao_icms_item,"
                            "  documento_arrecadacao, numero_processo, origem_processo, descricao, descricao_complementar)"
                            " values (:i, null, '0012345-67.2026', 1, 'Consulta tributária',"
                            "         'Diferencial de alíquota de material de consumo')"),
             {{QStringLiteral("i"), outroDebito}});
        exec(QStringLiteral("insert into tresk_fis.historico_icms_doc (id_historico_icms_doc, id_apuracao_icms_item,"
                            "  tipo, id_entidade_emitente, modelo, serie, subserie, numero_documento, emissao, chave_acesso)"
                            " values (:d, :i, 'E', 12, 4, '1', 'A', 4521, date '2026-03-08',"
                            "         '35260312345678000195550010000045211000045210')"),
             {{QStringLiteral("i"), outroDebito}, {QStringLiteral("d"), 7000 + c}});
        exec(QStringLiteral("insert into tresk_fis.historico_icms_doc_itens (id_historico_icms_doc, codigo_material,"
                            "  valor_ajuste) values (:d, null, 100.00)"),
             {{QStringLiteral("d"), 7000 + c}});
        gerarApuracaoIcms(c, id, kMarco, kFimMarco);

        apurarIcmsSt(id);
        history(995, QStringLiteral("ICMS ST RECOLHIDO POR GNRE - EXTRA-APURAÇÃO"), QStringLiteral("D"), 0, 1,
                QStringLiteral("PR150001"));
        exec(QStringLiteral("insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st, id_apuracao_icms,"
                            "  id_historico_icms, codigo_ajuste, valor)"
                            " select s.id_apuracao_icms_st, s.id_apuracao_icms, x.h, x.c, x.v"
                            "   from tresk_fis.apuracao_icms_st s"
                            "  cross join (values (995, 'PR150001', 15.00), (24, 'PR140001', 30.00),"
                            "                     (20, 'PR100001', 10.00)) x (h, c, v)"
                            "  where s.id_apuracao_icms = :p and s.uf = 'PR'"),
             {{QStringLiteral("p"), id}});
        apurarIcmsSt(id);
        exec(QStringLiteral("update tresk_fis.apuracao_icms_st set id_tabela_obrigacao_icms = 999,"
                            " codigo_receita_efd = '100099', data_vencimento_recolher = date '2026-04-09'"
                            " where id_apuracao_icms = :p"),
             {{QStringLiteral("p"), id}});

        apurarDifal(id);
        history(996, QStringLiteral("FCP - OUTROS CRÉDITOS"), QStringLiteral("C"), 0, 0, QStringLiteral("RJ320001"));
        exec(QStringLiteral("insert into tresk_fis.apuracao_difal_item (id_apuracao_difal, id_historico_icms,"
                            "  codigo_ajuste, valor)"
                            " select d.id_apuracao_difal, 996, 'RJ320001', 7.00 from tresk_fis.apuracao_difal d"
                            "  where d.id_apuracao_icms = :p and d.uf = 'RJ' and d.origem = 'F'"),
             {{QStringLiteral("p"), id}});
        apurarDifal(id);
        exec(QStringLiteral("update tresk_fis.apuracao_difal set id_tabela_obrigacao_icms = 3,"
                            " codigo_receita_efd = '100102', data_vencimento_recolher = date '2026-04-09'"
                            " where id_apuracao_icms = :p"),
             {{QStringLiteral("p"), id}});

        exec(QStringLiteral("insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) values (:p, :c)"),
             {{QStringLiteral("p"), id}, {QStringLiteral("c"), c}});
        exec(QStringLiteral("insert into tresk_fis.apuracao_ipi_item (id_apuracao_ipi, id_historico_ipi, codigo_ajuste,"
                            "  valor, observacao)"
                            " values (:p, 3, '019', 40.00, E'Devolução de vendas\\r\\ndo mês de março'),"
                            "        (:p, 2, null, 10.00, null), (:p, 1, '199', 5.00, null)"),
             {{QStringLiteral("p"), id}});

        fechar(id);
        return id;
    }
};

// Block E of that month, worked out by hand.
QStringList esperadoMesCompleto()
{
    return {
        line({"E001", "0"}),
        line({"E100", "01032026", "31032026"}),
        line({"E110", "850,00", "0,00", "100,00", "50,00", "400,00", "0,00", "0,00", "0,00", "0,00", "600,00", "700,00",
              "0,00", "100,00", "40,00"}),
        line({"E111", "SP000207", "OUTROS DÉBITOS - DIFERENCIAL DE ALÍQUOTA", "100"}),
        line({"E111", "SP010302", "ESTORNO DE CRÉDITO - ENTRADAS SEM DIREITO A CRÉDITO", "50"}),
        line({"E111", "SP040999", "DEDUÇÃO - DOAÇÕES A PROGRAMAS CULTURAIS", "700"}),
        // the additional information and the document of the first E111 follow the last one
        line({"E112", "", "0012345-67.2026", "1", "Consulta tributária", "Diferencial de alíquota de material de consumo"}),
        line({"E113", "12", "55", "1", "", "4521", "08032026", "", "100", "35260312345678000195550010000045211000045210"}),
        // nothing to pay: the only obligation is the rate difference of the entries, due on the 10th
        line({"E116", "090", "40", "10042026", "1141", "", "", "", "Diferencial de Aliquota", "032026"}),
        line({"E200", "PR", "01032026", "31032026"}),
        line({"E210", "1", "0,00", "0,00", "0,00", "0,00", "0,00", "180,00", "10,00", "0,00", "190,00", "30,00", "160,00",
              "0,00", "15,00"}),
        line({"E220", "PR100001", "ICMS ST - OUTROS DÉBITOS", "10"}),
        line({"E220", "PR140001", "ICMS ST - DEDUÇÃO DE IMPOSTO RECOLHIDO", "30"}),
        line({"E220", "PR150001", "ICMS ST RECOLHIDO POR GNRE - EXTRA-APURAÇÃO", "15"}),
        line({"E250", "999", "175", "09042026", "100099", "", "", "", "", "032026"}),
        // Paraná, a 0015 state without DIFAL rows, gets the zero line
        line({"E300", "PR", "01032026", "31032026"}),
        zeroE310(),
        line({"E300", "RJ", "01032026", "31032026"}),
        line({"E310", "1", "0,00", "20,00", "0,00", "0,00", "0,00", "20,00", "0,00", "20,00", "0,00", "0", "0,00", "5,00",
              "0,00", "0,00", "7,00", "0,00", "0,00", "0,00", "2,00", "0"}),
        line({"E311", "RJ320001", "FCP - OUTROS CRÉDITOS", "7,00"}),
        line({"E316", "003", "20,00", "09042026", "100102", "", "", "", "", "032026"}),
        line({"E500", "0", "01032026", "31032026"}),
        line({"E510", "1102", "00", "2750", "2500", "250"}),
        line({"E510", "5102", "50", "6600", "6000", "600"}),
        line({"E520", "0,00", "600,00", "250,00", "15,00", "40,00", "0,00", "325,00"}),
        line({"E530", "1", "40,00", "019", "9", "", "Devolucao de vendasdo mes de marco"}),
        line({"E990", "27"}),
    };
}

TEST_F(MesCompleto, TheWholeFileCarriesTheBlockAndItsCounts)
{
    const qint64 id = montaPeriodo(71);
    // What closing copied into the period row, which E110 reads.
    EXPECT_EQ(tax->selectValue(QStringLiteral("select concat_ws(' ', valor_saida, valor_entrada, estorno_credito,"
                                              "  saldo_devedor, deducao, imposto_recolher, saldo_credor_transportar)"
                                              "  from tresk_fis.apuracao_icms where id_apuracao_icms = :p"),
                               {{QStringLiteral("p"), id}})
                  .toString(),
              QStringLiteral("850.00 400.00 50.00 600.00 700.00 0.00 100.00"));

    const QStringList file = arquivo(71, id, kMarco, kFimMarco);
    EXPECT_EQ(blocoDoArquivo(file), esperadoMesCompleto());

    EXPECT_EQ(registros(file, QStringLiteral("9900")).filter(QRegularExpression(QStringLiteral("^\\|9900\\|E"))),
              (QStringList{line({"9900", "E001", "1"}), line({"9900", "E100", "1"}), line({"9900", "E110", "1"}),
                           line({"9900", "E111", "3"}), line({"9900", "E112", "1"}), line({"9900", "E113", "1"}),
                           line({"9900", "E116", "1"}), line({"9900", "E200", "1"}), line({"9900", "E210", "1"}),
                           line({"9900", "E220", "3"}), line({"9900", "E250", "1"}), line({"9900", "E300", "2"}),
                           line({"9900", "E310", "2"}), line({"9900", "E311", "1"}), line({"9900", "E316", "1"}),
                           line({"9900", "E500", "1"}), line({"9900", "E510", "2"}), line({"9900", "E520", "1"}),
                           line({"9900", "E530", "1"}), line({"9900", "E990", "1"})}));
}

// The block on its own: its lines, then block 9 counting exactly its record types.
TEST_F(MesCompleto, BlockCountsAreStoredOncePerRecordType)
{
    const qint64 id = montaPeriodo(78);
    const QStringList lines = blocoE(78, id, kMarco, kFimMarco, {QStringLiteral("PR")});
    ASSERT_EQ(lines.size(), 27 + 27);
    EXPECT_EQ(lines.mid(0, 27), esperadoMesCompleto());
    EXPECT_EQ(lines.mid(27),
              BlocoETest::bloco9({{"E001", 1}, {"E100", 1}, {"E110", 1}, {"E111", 3}, {"E112", 1}, {"E113", 1},
                                  {"E116", 1}, {"E200", 1}, {"E210", 1}, {"E220", 3}, {"E250", 1}, {"E300", 2},
                                  {"E310", 2}, {"E311", 1}, {"E316", 1}, {"E500", 1}, {"E510", 2}, {"E520", 1},
                                  {"E530", 1}, {"E990", 1}},
                                 27));
}

// Split a record line into its fields (the code first).
QStringList campos(const QString& l)
{
    return l.mid(1, l.size() - 2).split(u'|');
}

QStringList codigos(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        out << campos(l).value(1);
    return out;
}

// Fund lines typed for a month with 300 of ICMS to pay: FEEF (origin 'F'), FUNDERSUL ('U',
// with due dates) and FUNDEINFRA ('I'). A company of a state with a published table 5.2 (Paraná)
// gets them as informative E115 lines; one of São Paulo gets its FEEF lines in E111 and no
// E115. E116 lists the ICMS to pay, the FEEF and one FUNDERSUL line per due date, with the
// codes of the book parameters or, without them, the usual ones.
TEST_F(BlocoETest, FundLinesGoToE111OrE115ByTheCompanysState)
{
    const QDate ini(2026, 4, 1), fim(2026, 4, 30);
    history(997, QStringLiteral("CONTRIBUIÇÃO A FUNDO ESTADUAL"), QStringLiteral("D"), 0, 1, QString());
    history(998, QStringLiteral("CONTRIBUIÇÃO AO FUNDEINFRA"), QStringLiteral("T"), 0, 0, QString());
    struct Caso {
        int empresa;
        const char* uf;
        QStringList e111, e115, e116;
    };
    const QString feef = QStringLiteral("Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT");
    const QString fundersul = QStringLiteral("Recolhimento da contribuição destinada ao FUNDERSUL");
    const Caso casos[] = {
        {72, "SP",
         {line({"E111", "SP050001", "Fundo estadual de março", "12,34"}),
          line({"E111", "SP050002", "Fundo estadual - complemento", "7,66"})},
         {},
         {line({"E116", "000", "300", "20052026", "046-2", "", "", "", "", "042026"}),
          line({"E116", "090", "20", "05052026", "9800", "", "", "", feef, "042026"}),
          line({"E116", "090", "30", "10052026", "910", "", "", "", fundersul, "042026"}),
          line({"E116", "090", "5,5", "15052026", "910", "", "", "", fundersul, "042026"})}},
        {73, "PR",
         {},
         {line({"E115", "PR050001", "12,34", "Fundo estadual de março"}),
          line({"E115", "PR050002", "7,66", "Fundo estadual - complemento"}),
          line({"E115", "PR050003", "30", "CONTRIBUIÇÃO AO FUNDERSUL"}),
          line({"E115", "PR050003", "5,5", "CONTRIBUIÇÃO AO FUNDERSUL"}),
          line({"E115", "PR200001", "9,99", "CONTRIBUIÇÃO AO FUNDEINFRA"})},
         {line({"E116", "000", "300", "20052026", "046-2", "", "", "", "", "042026"}),
          line({"E116", "090", "20", "05052026", "8001", "", "", "", feef, "042026"}),
          line({"E116", "006", "30", "10052026", "910", "", "", "", fundersul, "042026"}),
          line({"E116", "006", "5,5", "15052026", "910", "", "", "", fundersul, "042026"})}},
    };
    // Paraná's company names its FEEF revenue code and its FUNDERSUL obligation; a blank
    // revenue code takes the usual one.
    for (const Caso& c : casos) {
        const QString uf = QString::fromLatin1(c.uf);
        company(c.empresa, uf, QStringLiteral("%1000000000101").arg(c.empresa), QStringLiteral("%1000000101").arg(c.empresa));
        if (c.empresa == 73)
            insert(QStringLiteral("tresk_fis.parametro_livros"),
                   cols({{"id_parametro_livro", 73}, {"codigo_empresa", 73}, {"codigo_receita_feef", "8001"},
                         {"id_tabela_obrigacao_feef", 90}, {"codigo_receita_fundersul", " "},
                         {"id_tabela_obrigacao_fundersul", 6}}));
        item(exit(c.empresa, QDate(2026, 4, 6), 1, uf), 5102, cols({{"total_item", 2500}, {"cst_icms", 0}, {"valor_icms", 300}}));
        const qint64 id = period(c.empresa, ini, fim,
                                 cols({{"id_tabela_obrigacao_icms", 1000}, {"codigo_receita_efd", "046-2"},
                                       {"data_vencimento_recolher", QDate(2026, 5, 20)}}));
        ajuste(id, 997, 12.34, cols({{"codigo_ajuste", uf + "050001"}, {"origem", "F"},
                                     {"observacao", "Fundo estadual\r\nde março"}}));
        ajuste(id, 997, 7.66, cols({{"codigo_ajuste", uf + "050002"}, {"origem", "F"},
                                    {"observacao", "  Fundo estadual - complemento  "}}));
        ajuste(id, 10, 30.00, cols({{"codigo_ajuste", uf + "050003"}, {"origem", "U"},
                                    {"data_vencimento", QDate(2026, 5, 10)}}));
        ajuste(id, 10, 5.50, cols({{"codigo_ajuste", uf + "050003"}, {"origem", "U"},
                                   {"data_vencimento", QDate(2026, 5, 15)}}));
        ajuste(id, 998, 9.99, cols({{"codigo_ajuste", uf + "200001"}, {"origem", "I"}}));
        gerarApuracaoIcms(c.empresa, id, ini, fim);
        fechar(id);

        const QStringList lines = blocoE(c.empresa, id, ini, fim);
        // The funds are paid outside the apportionment: special debits, not other debits.
        EXPECT_EQ(registros(lines, QStringLiteral("E110")),
                  QStringList{line({"E110", "300,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                    "300,00", "0,00", "300,00", "0,00", "55,50"})})
            << c.uf;
        EXPECT_EQ(registros(lines, QStringLiteral("E111")), c.e111) << c.uf;
        EXPECT_EQ(registros(lines, QStringLiteral("E115")), c.e115) << c.uf;
        EXPECT_EQ(registros(lines, QStringLiteral("E116")), c.e116) << c.uf;
    }
}

// Which automatic lines E111 lists, by their kind and the period's options for returned
// sales and presumed credits; each line once, and two equal lines typed by hand stay two.
TEST_F(BlocoETest, E111TakesEachLineOnceByKindAndPeriodOptions)
{
    const QDate ini(2026, 5, 1), fim(2026, 5, 31);
    history(994, QStringLiteral("AJUSTE SOMENTE DA GIA"), QStringLiteral("D"), 0, 0, QStringLiteral("SP000299"), 0);
    company(74, QStringLiteral("SP"), QStringLiteral("74000000000101"), QStringLiteral("74000000101"));
    const qint64 id = period(74, ini, fim);
    const auto automatica = [&](const char* code, int hist, const QVariant& kind) {
        ajuste(id, hist, 10.00, cols({{"codigo_ajuste", code}, {"automatico", 1}, {"tipo_ajuste", kind}, {"origem", QVariant()}}));
    };
    automatica("T01", 52, "EC");       // credit reversal of entries (C/1)
    automatica("T02", 40, "DA");       // rate difference as another debit
    automatica("T03", 9, "DA");        // rate difference paid outside the apportionment: never
    automatica("T04", 53, "CP");       // presumed credit of returned sales as a credit reversal
    automatica("T05", 40, "CP");       // the same as another debit
    automatica("T06", 42, "CP");       // presumed credit of exits (C/0)
    automatica("T07", 52, "EG");       // reversal on purchases of live cattle
    automatica("T08", 42, QVariant()); // no kind: taken as a presumed credit
    ajuste(id, 994, 10.00, cols({{"codigo_ajuste", "T09"}}));                  // not for the EFD
    ajuste(id, 40, 25.00, cols({{"codigo_ajuste", "T10"}}));                   // typed twice
    ajuste(id, 40, 25.00, cols({{"codigo_ajuste", "T10"}}));
    ajuste(id, 40, 10.00, cols({{"codigo_ajuste", "T11"}, {"origem", "U"}})); // FUNDERSUL: never

    struct Caso {
        int devolucaoE111, devolucaoCreditoE110, saidaE111;
        QStringList codigos;
    } casos[] = {
        // Every automatic line that E110 counts is listed whatever the options (no C197 carries
        // these: the period writes none), so that E110 equals the sums of E111.
        {0, 0, 0, {"T01", "T02", "T04", "T05", "T06", "T07", "T08", "T10", "T10"}},
        {1, 1, 0, {"T01", "T02", "T04", "T05", "T06", "T07", "T08", "T10", "T10"}},
        {1, 0, 0, {"T01", "T02", "T04", "T05", "T06", "T07", "T08", "T10", "T10"}},
        {0, 0, 1, {"T01", "T02", "T04", "T05", "T06", "T07", "T08", "T10", "T10"}},
    };
    for (const Caso& c : casos) {
        exec(QStringLiteral("update tresk_fis.apuracao_icms set devolucao_saida_e111 = :a, devolucao_saida_credito_e110 = :b,"
                            " saida_registro_e111 = :c where id_apuracao_icms = :p"),
             {{QStringLiteral("a"), c.devolucaoE111}, {QStringLiteral("b"), c.devolucaoCreditoE110},
              {QStringLiteral("c"), c.saidaE111}, {QStringLiteral("p"), id}});
        const QStringList e111 = registros(blocoE(74, id, ini, fim), QStringLiteral("E111"));
        EXPECT_EQ(codigos(e111), c.codigos) << c.devolucaoE111 << c.devolucaoCreditoE110 << c.saidaE111;
        EXPECT_EQ(e111.value(0), line({"E111", "T01", "ESTORNO DE CRÉDITO - ENTRADAS SEM DIREITO A CRÉDITO", "10"}));
    }
}

// The rate difference of entries in E110 by the company's switches: booked through C197 (C100
// documents) or D197 (D100 documents) as other credits ('O') or as special debits ('I'), and
// not from the documents once the computation books it as lines. A line that two selections
// take counts once.
TEST_F(BlocoETest, RateDifferenceOfEntriesInE110BySwitches)
{
    const QDate ini(2026, 6, 1), fim(2026, 6, 30);
    history(992, QStringLiteral("CRÉDITO DE DIFERENCIAL - AJUSTE"), QStringLiteral("C"), 0, 0, QStringLiteral("SP000301"));
    history(993, QStringLiteral("CRÉDITO DE DIFERENCIAL - SÓ GIA"), QStringLiteral("C"), 0, 0, QStringLiteral("SP000302"), 0);
    history(997, QStringLiteral("CONTRIBUIÇÃO A FUNDO ESTADUAL"), QStringLiteral("D"), 0, 1, QString());
    company(75, QStringLiteral("SP"), QStringLiteral("75000000000101"), QStringLiteral("75000000101"));
    item(entry(75, QDate(2026, 6, 2), 2, QStringLiteral("MG")), 2556,
         cols({{"total_item", 400}, {"diferencial_aliquota_icms", 1}, {"valor_icms_diferencial", 40},
               {"cod_ajuste_difal", "SP70000001"}}));
    item(entry(75, QDate(2026, 6, 3), 4, QStringLiteral("SP"), cols({{"id_modelo_documento_efd", 6}})), 1353,
         cols({{"total_item", 100}, {"diferencial_aliquota_icms", 1}, {"valor_icms_diferencial", 10},
               {"cod_ajuste_difal", "SP70000002"}}));
    const qint64 id = period(75, ini, fim);
    ajuste(id, 992, 2.00, cols({{"automatico", 1}, {"tipo_ajuste", "DA"}}));
    ajuste(id, 993, 1.00, cols({{"automatico", 1}, {"tipo_ajuste", "DA"}})); // only when booked as lines
    ajuste(id, 997, 3.00, cols({{"origem", "F"}}));                          // a fund, always special
    ajuste(id, 9, 4.00);                                                     // extra: with the switch only

    struct Caso {
        QVariant c197, d197, consC, consD;
        int ajuste, extra;
        const char* ajCreditos;
        const char* debEsp;
    } casos[] = {
        {1, 1, "O", "O", 0, 0, "52,00", "3,00"},
        {1, 1, QVariant(), QVariant(), 0, 0, "2,00", "53,00"},
        {1, 0, QVariant(), "O", 0, 0, "2,00", "43,00"},
        {1, 1, QVariant(), QVariant(), 1, 0, "3,00", "3,00"},
        {1, 1, QVariant(), QVariant(), 0, 1, "2,00", "7,00"},
    };
    for (const Caso& c : casos) {
        exec(QStringLiteral("update tresk_fis.empresa set gerar_registro_c197 = :a, gerar_registro_d197 = :b,"
                            " cons_dif_aliquota_c197 = :c, cons_dif_aliquota_d197 = :d, gera_ajuste_difal_e110 = :e,"
                            " gera_extra_apuracao_difal_e110 = :f where codigo_empresa = 75"),
             {{QStringLiteral("a"), c.c197}, {QStringLiteral("b"), c.d197}, {QStringLiteral("c"), c.consC},
              {QStringLiteral("d"), c.consD}, {QStringLiteral("e"), c.ajuste}, {QStringLiteral("f"), c.extra}});
        const QStringList e110 = campos(registros(blocoE(75, id, ini, fim), QStringLiteral("E110")).value(0));
        ASSERT_EQ(e110.size(), 15);
        EXPECT_EQ(e110[6], QString::fromLatin1(c.ajCreditos)) << c.consC.toString().toStdString() << c.ajuste << c.extra;
        EXPECT_EQ(e110[14], QString::fromLatin1(c.debEsp)) << c.consC.toString().toStdString() << c.ajuste << c.extra;
    }
}

// A period nobody computed: E110 of zeros, the zero DIFAL/FCP line for the company's state and
// for each 0015 state, and for an industrial activity E500 and E520 of zeros. Any other
// activity writes no E5xx line and stores no count for them.
TEST_F(BlocoETest, PeriodWithoutApportionmentRows)
{
    const QDate ini(2026, 7, 1), fim(2026, 7, 31);
    company(76, QStringLiteral("MG"), QStringLiteral("76000000000101"), QStringLiteral("7600000000101"));
    const qint64 id = period(76, ini, fim);
    const QStringList comum{
        line({"E001", "0"}),
        line({"E100", "01072026", "31072026"}),
        line(QStringList{"E110"} + repeat(14, "0,00")),
        line({"E300", "BA", "01072026", "31072026"}),
        zeroE310(),
        line({"E300", "MG", "01072026", "31072026"}),
        zeroE310(),
    };
    QStringList industrial = comum;
    industrial << line({"E500", "0", "01072026", "31072026"}) << line(QStringList{"E520"} + repeat(7, "0,00"))
               << line({"E990", "10"});
    industrial << BlocoETest::bloco9({{"E001", 1}, {"E100", 1}, {"E110", 1}, {"E300", 2}, {"E310", 2}, {"E500", 1},
                                      {"E520", 1}, {"E990", 1}},
                                     10);
    EXPECT_EQ(blocoE(76, id, ini, fim, {QStringLiteral("BA")}), industrial);

    exec(QStringLiteral("update tresk_fis.apuracao_icms set atividade_preponderante = 3 where id_apuracao_icms = :p"),
         {{QStringLiteral("p"), id}});
    QStringList outra = comum;
    outra << line({"E990", "8"});
    outra << BlocoETest::bloco9({{"E001", 1}, {"E100", 1}, {"E110", 1}, {"E300", 2}, {"E310", 2}, {"E990", 1}}, 8);
    EXPECT_EQ(blocoE(76, id, ini, fim, {QStringLiteral("BA")}), outra);
}

// The states of E300: those of the DIFAL rows, the company's own only when there are none,
// and the 0015 states, each state once.
TEST_F(BlocoETest, E300StatesEachOnce)
{
    company(79, QStringLiteral("SP"), QStringLiteral("79000000000101"), QStringLiteral("79000000101"));
    struct Caso {
        int mes;
        QStringList difal, estados0015, e300;
    } casos[] = {
        {8, {"RJ"}, {"RJ", "PR"}, {"PR", "RJ"}},
        {9, {}, {"PR"}, {"PR", "SP"}},
        {10, {"RJ", "BA"}, {}, {"BA", "RJ"}},
    };
    for (const Caso& c : casos) {
        const QDate ini(2026, c.mes, 1);
        const QDate fim = ini.addMonths(1).addDays(-1);
        const qint64 id = period(79, ini, fim);
        for (const QString& uf : c.difal)
            for (const char* origem : {"D", "F"})
                insert(QStringLiteral("tresk_fis.apuracao_difal"),
                       cols({{"id_apuracao_icms", id}, {"uf", uf}, {"origem", origem}, {"valor_saida_difal", 1}}));
        const QStringList e300 = registros(blocoE(79, id, ini, fim, c.estados0015), QStringLiteral("E300"));
        EXPECT_EQ(codigos(e300), c.e300) << c.mes;
    }
}

// E316 per obligation, due date and revenue code: a DIFAL row that stores 003 and an FCP row
// that stores none owe one obligation, 003, on one line; an FCP row storing 006 pays apart.
TEST_F(BlocoETest, E316OneLinePerObligation)
{
    company(84, QStringLiteral("SP"), QStringLiteral("84000000000101"), QStringLiteral("84000000101"));
    const struct {
        int mes;
        QVariant obrigacaoFcp;
        QStringList e316;
    } casos[] = {
        {8, QVariant(), {line({"E316", "003", "25,00", "09092026", "100102", "", "", "", "", "082026"})}},
        {9, 6,
         {line({"E316", "003", "20,00", "09102026", "100102", "", "", "", "", "092026"}),
          line({"E316", "006", "5,00", "09102026", "100102", "", "", "", "", "092026"})}},
    };
    for (const auto& c : casos) {
        const QDate ini(2026, c.mes, 1);
        const QDate fim = ini.addMonths(1).addDays(-1);
        const qint64 id = period(84, ini, fim);
        for (const char* origem : {"D", "F"})
            insert(QStringLiteral("tresk_fis.apuracao_difal"),
                   cols({{"id_apuracao_icms", id}, {"uf", "RJ"}, {"origem", origem},
                         {"imposto_recolher", *origem == 'D' ? 20 : 5},
                         {"id_tabela_obrigacao_icms", *origem == 'D' ? QVariant(3) : c.obrigacaoFcp},
                         {"codigo_receita_efd", "100102"}, {"data_vencimento_recolher", fim.addDays(9)}}));
        EXPECT_EQ(registros(blocoE(84, id, ini, fim), QStringLiteral("E316")), c.e316) << c.mes;
    }
}

// E510 per CFOP and CST: items of one document share its total, counted once, while another
// document of the same total counts again; cancelled documents, items without IPI and entries
// entered after the period stay out. E530 lists the credits of the period and of its partial
// periods, descriptions on one line, without accents, cut to 250 characters; E520 takes the
// same lines.
TEST_F(BlocoETest, IpiPerCfopAndCreditAdjustments)
{
    const QDate ini(2026, 11, 1), fim(2026, 11, 30);
    company(77, QStringLiteral("SP"), QStringLiteral("77000000000101"), QStringLiteral("77000000101"));
    const auto ipi = [](double total, double ipiValue, int cst) {
        return cols({{"total_item", total}, {"cst_icms", 0}, {"cst_ipi", cst}, {"aliquota_ipi", 10},
                     {"base_calculo_ipi", total}, {"valor_ipi", ipiValue}});
    };
    const qint64 x1 = exit(77, QDate(2026, 11, 4), 1, QStringLiteral("SP"), cols({{"valor_total", 1100}}));
    item(x1, 5102, ipi(600, 60, 50));
    item(x1, 5102, ipi(400, 40, 50));
    item(exit(77, QDate(2026, 11, 5), 1, QStringLiteral("SP"), cols({{"valor_total", 1100}})), 5102, ipi(1000, 100, 50));
    item(exit(77, QDate(2026, 11, 6), 1, QStringLiteral("SP"), cols({{"valor_total", 1100}, {"situacao", "C"}})), 5102,
         ipi(1000, 100, 50));
    item(exit(77, QDate(2026, 11, 7), 1, QStringLiteral("SP"), cols({{"valor_total", 300}})), 5102,
         cols({{"total_item", 300}, {"cst_ipi", 53}, {"aliquota_ipi", 0}, {"valor_ipi", 0}}));
    item(entry(77, QDate(2026, 11, 3), 1, QStringLiteral("MG"), cols({{"valor_total", 550}, {"data_emissao", QDate(2026, 10, 28)}})),
         2102, ipi(500, 50, 49));
    item(entry(77, QDate(2026, 12, 2), 1, QStringLiteral("MG"), cols({{"valor_total", 770}, {"data_emissao", QDate(2026, 11, 29)}})),
         2102, ipi(700, 70, 49));

    const qint64 id = period(77, ini, fim);
    const qint64 parcial = period(77, ini, QDate(2026, 11, 15));
    exec(QStringLiteral("insert into tresk_fis.relacionamento_apuracao_icms (id_apuracao_icms_parcial, id_apuracao_icms_principal)"
                        " values (:p, :m)"),
         {{QStringLiteral("p"), parcial}, {QStringLiteral("m"), id}});
    for (qint64 p : {id, parcial})
        exec(QStringLiteral("insert into tresk_fis.apuracao_ipi (id_apuracao_ipi, codigo_empresa) values (:p, 77)"),
             {{QStringLiteral("p"), p}});
    const QString longa = QStringLiteral("Crédito de IPI referente à devolução\r\n\tde mercadorias ") + QString(300, u'x');
    exec(QStringLiteral("insert into tresk_fis.apuracao_ipi_item (id_apuracao_ipi, id_historico_ipi, codigo_ajuste, valor,"
                        "  observacao)"
                        " values (:m, 3, '019', 11.00, :longa), (:m, 1, '199', 3.00, 'débito'),"
                        "        (:m, 2, '101', 2.00, 'estorno'), (:p, 3, '019', 7.00, 'Parcial')"),
         {{QStringLiteral("m"), id}, {QStringLiteral("p"), parcial}, {QStringLiteral("longa"), longa}});
    fechar(id);

    const QStringList lines = blocoE(77, id, ini, fim);
    EXPECT_EQ(registros(lines, QStringLiteral("E510")),
              (QStringList{line({"E510", "2102", "49", "550", "500", "50"}),
                           line({"E510", "5102", "50", "2200", "2000", "200"})}));
    // debits 200 + 3 + 2, credits 50 + 11 + 7: 137 to pay
    EXPECT_EQ(registros(lines, QStringLiteral("E520")),
              QStringList{line({"E520", "0,00", "200,00", "50,00", "5,00", "18,00", "0,00", "137,00"})});
    const QString descricao = (QStringLiteral("Credito de IPI referente a devolucaode mercadorias ") + QString(300, u'x')).left(250);
    EXPECT_EQ(registros(lines, QStringLiteral("E530")),
              (QStringList{line({"E530", "1", "11,00", "019", "9", "", descricao}),
                           line({"E530", "1", "7,00", "019", "9", "", "Parcial"})}));
}

// E112 and E113 of the lines that carry them: a line of FUNDERSUL, a line without origin (for
// E112) and a line kept out of the EFD have none. Each document gives its own participant and
// model, and the blanks its model asks for: NFC-e (65) without participant, the electronic
// models without subseries.
TEST_F(BlocoETest, DocumentsAndInformationOfTheAdjustmentLines)
{
    const QDate ini(2026, 12, 1), fim(2026, 12, 31);
    history(994, QStringLiteral("AJUSTE SOMENTE DA GIA"), QStringLiteral("D"), 0, 0, QStringLiteral("SP000299"), 0);
    company(80, QStringLiteral("SP"), QStringLiteral("80000000000101"), QStringLiteral("80000000101"));
    const qint64 id = period(80, ini, fim);
    const qint64 manual = ajuste(id, 40, 7.50);
    const qint64 nfce = ajuste(id, 40, 1.00);
    const qint64 fundersul = ajuste(id, 10, 3.00, cols({{"origem", "U"}}));
    const qint64 semOrigem = ajuste(id, 40, 4.00, cols({{"origem", QVariant()}}));
    const qint64 soGia = ajuste(id, 994, 5.00);

    int doc = 8000;
    const auto documento = [&](qint64 linha, int modelo, const char* subserie, int entidade, const QVariant& chave,
                               std::initializer_list<std::pair<int, double>> itens) {
        ++doc;
        insert(QStringLiteral("tresk_fis.historico_icms_doc"),
               cols({{"id_historico_icms_doc", doc}, {"id_apuracao_icms_item", linha}, {"tipo", "E"},
                     {"id_entidade_emitente", entidade}, {"modelo", modelo}, {"serie", "1"}, {"subserie", subserie},
                     {"numero_documento", doc - 7990}, {"emissao", QDate(2026, 12, 3)}, {"chave_acesso", chave}}));
        for (const auto& [material, valor] : itens)
            insert(QStringLiteral("tresk_fis.historico_icms_doc_itens"),
                   cols({{"id_historico_icms_doc", doc}, {"codigo_material", material}, {"valor_ajuste", valor}}));
    };
    const QString chave = QStringLiteral("35261280000000000101650010000000121000000125");
    documento(manual, 1, "A", 33, QVariant(), {{501, 5.00}, {502, 2.50}});
    documento(nfce, 5, "B", 34, chave, {{503, 1.00}});
    documento(fundersul, 1, "A", 35, QVariant(), {{504, 3.00}});
    documento(soGia, 1, "A", 36, QVariant(), {{505, 5.00}});
    for (qint64 linha : {manual, fundersul, semOrigem, soGia})
        insert(QStringLiteral("tresk_fis.historico_icms_inf_adicionais"),
               cols({{"id_apuracao_icms_item", linha}, {"documento_arrecadacao", QStringLiteral("DAE%1").arg(linha)}}));

    const QStringList lines = blocoE(80, id, ini, fim);
    EXPECT_EQ(registros(lines, QStringLiteral("E112")),
              QStringList{line({"E112", QStringLiteral("DAE%1").arg(manual), "", "0", "", ""})});
    EXPECT_EQ(registros(lines, QStringLiteral("E113")),
              (QStringList{line({"E113", "33", "01", "1", "A", "11", "03122026", "", "5", ""}),
                           line({"E113", "33", "01", "1", "A", "11", "03122026", "", "2,5", ""}),
                           line({"E113", "", "65", "1", "", "12", "03122026", "", "1", chave})}));
}

// An amount field of the file ("1234,56") in cents.
qint64 centavos(const QString& campo)
{
    QString t = campo;
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok) << campo.toStdString();
    return qRound64(v * 100);
}

// What a closed month's file must hold together, read back from its lines: E110 against the
// window's summary of the period and against its own arithmetic, E116 against the amount to
// pay and the special debits, the analytic records of the documents against the totals, the
// zero E310 of every state without DIFAL rows, and E990 counting the block.
void confereMesFechado(db::Connection& tax, int empresa, qint64 id, const QDate& ini, const QDate& fim,
                       const QStringList& file, const QStringList& analiticos)
{
    const QStringList bloco = blocoDoArquivo(file);
    ASSERT_FALSE(bloco.isEmpty());
    const QStringList e110 = campos(registros(bloco, QStringLiteral("E110")).value(0));
    ASSERT_EQ(e110.size(), 15);
    const auto e = [&](int campo) { return centavos(e110[campo - 1]); }; // field 1 is REG

    db::Query resumo(tax, fiscal::sqlText(QStringLiteral("apportionment/QryResumo.sql")));
    resumo.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(ini);
    resumo.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(fim);
    resumo.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    resumo.paramByName(QStringLiteral("ID_APURACAO")).setAsFloat(static_cast<double>(id));
    resumo.open();
    ASSERT_EQ(resumo.recordCount(), 1);
    const auto r = [&](const char* coluna) { return qRound64(resumo[QString::fromLatin1(coluna)].asFloat() * 100); };
    struct Par {
        int campo;
        const char* coluna;
    } pares[] = {{2, "valor_imposto_icms_debito"}, {5, "estornos_credito_icms"}, {6, "valor_imposto_icms_credito"},
                 {9, "estornos_debito_icms"},      {10, "saldo_credor_icms"},    {11, "saldo_devedor_icms"},
                 {12, "deducao_icms"},             {13, "imposto_recolher_icms"},
                 {14, "saldocr_trans_seguinte_icms"}};
    for (const Par& p : pares)
        EXPECT_EQ(e(p.campo), r(p.coluna)) << "E110 field " << p.campo << " against " << p.coluna;

    // VL_SLD_APURADO and VL_ICMS_RECOLHER by the layout's own rules.
    const qint64 debitos = e(2) + e(3) + e(4) + e(5);
    const qint64 creditos = e(6) + e(7) + e(8) + e(9);
    EXPECT_EQ(e(11), std::max<qint64>(0, debitos - creditos - e(10)));
    EXPECT_EQ(e(13), std::max<qint64>(0, e(11) - e(12)));

    qint64 obrigacoes = 0;
    for (const QString& l : registros(bloco, QStringLiteral("E116")))
        obrigacoes += centavos(campos(l).value(2));
    EXPECT_EQ(e(13) + e(15), obrigacoes) << "E116 VL_OR against VL_ICMS_RECOLHER + DEB_ESP";

    // The documents' ICMS by direction of the CFOP (VL_ICMS is field 7 of every analytic record).
    qint64 saidas = 0, entradas = 0;
    for (const QString& codigo : analiticos)
        for (const QString& l : registros(file, codigo)) {
            const QStringList f = campos(l);
            (f.value(2).startsWith(u'5') || f.value(2).startsWith(u'6') || f.value(2).startsWith(u'7') ? saidas
                                                                                                        : entradas)
                += centavos(f.value(6));
        }
    EXPECT_EQ(saidas, e(2)) << "exits' VL_ICMS against VL_TOT_DEBITOS";
    EXPECT_EQ(entradas, e(6)) << "entries' VL_ICMS against VL_TOT_CREDITOS";

    // A state without DIFAL rows: E300, then the zero E310 alone.
    const QSet<QString> comDifal = [&] {
        QSet<QString> ufs;
        const db::Result res = tax.exec(
            QStringLiteral("select distinct uf from tresk_fis.apuracao_difal where id_apuracao_icms = :p"),
            {{QStringLiteral("p"), id}});
        for (int i = 0; i < res.rows(); ++i)
            ufs.insert(res.text(i, 0));
        return ufs;
    }();
    for (qsizetype i = 0; i < bloco.size(); ++i) {
        if (!bloco[i].startsWith(QLatin1String("|E300|")) || comDifal.contains(campos(bloco[i]).value(1)))
            continue;
        EXPECT_EQ(bloco.value(i + 1), zeroE310()) << bloco[i].toStdString();
        EXPECT_FALSE(bloco.value(i + 2).startsWith(QLatin1String("|E311|"))
                     || bloco.value(i + 2).startsWith(QLatin1String("|E316|")))
            << bloco[i].toStdString();
    }

    EXPECT_EQ(bloco.last(), line({"E990", QString::number(bloco.size())}));
}

TEST_F(MesCompleto, TheClosedMonthHoldsTogether)
{
    const qint64 id = montaPeriodo(81);
    const QStringList file = arquivo(81, id, kMarco, kFimMarco);
    // Every document of this month is an NF-e of C100.
    confereMesFechado(*tax, 81, id, kMarco, kFimMarco, file, {QStringLiteral("C190")});
}

// The demo's hand-made month of the Dourados branch, computed and closed as the window does.
TEST_F(BlocoETest, TheDemoMonthComputedAndClosedHoldsTogether)
{
    const QDate ini(2025, 3, 1), fim(2025, 3, 31);
    const qint64 id = period(3, ini, fim,
                             cols({{"atividade_preponderante", 2}, {"nome_contador", "MARCOS VINICIUS DE ALMEIDA"},
                                   {"cpf_contador", "38461729013"}, {"crc_contador", "1MS012345/O-8"}}));
    gerarApuracaoIcms(3, id, ini, fim);
    apurarIcmsSt(id);
    apurarDifal(id);
    fechar(id);
    const QStringList file = arquivo(3, id, ini, fim);
    confereMesFechado(*tax, 3, id, ini, fim, file,
                      {QStringLiteral("C190"), QStringLiteral("C490"), QStringLiteral("C590"), QStringLiteral("C850"),
                       QStringLiteral("C890"), QStringLiteral("D190"), QStringLiteral("D590")});
}

// E110 as the state's validator reads it against the file's own adjustment records: its fields
// 04, 05, 08, 09 and 12 are the sums of E111 by the kind in the code's 4th character (3rd
// character 0), its fields 03 and 07 those of C197 and D197 by the 3rd character (0 to 2 credits,
// 3 to 5 debits; 4th character 0 or 3 to 8).
void confereAjustesE110(const QStringList& file)
{
    // The kind of an adjustment code: its 3rd and 4th characters.
    const auto tipo = [](const QString& codigo) { return codigo.mid(2, 2); };
    const QStringList f = campos(registros(file, QStringLiteral("E110")).value(0));
    ASSERT_EQ(f.size(), 15);
    QMap<QString, qint64> e111;
    for (const QString& l : registros(file, QStringLiteral("E111")))
        e111[tipo(campos(l).value(1))] += centavos(campos(l).value(3));
    EXPECT_EQ(centavos(f[3]), e111.value(QStringLiteral("00"))) << "VL_TOT_AJ_DEBITOS";
    EXPECT_EQ(centavos(f[4]), e111.value(QStringLiteral("01"))) << "VL_ESTORNOS_CRED";
    EXPECT_EQ(centavos(f[7]), e111.value(QStringLiteral("02"))) << "VL_TOT_AJ_CREDITOS";
    EXPECT_EQ(centavos(f[8]), e111.value(QStringLiteral("03"))) << "VL_ESTORNOS_DEB";
    EXPECT_EQ(centavos(f[11]), e111.value(QStringLiteral("04"))) << "VL_TOT_DED";

    // The documents' adjustments by the 3rd character of their codes (4th 0 or 3 to 8).
    qint64 docDebitos = 0, docCreditos = 0;
    for (const QString& codigo : {QStringLiteral("C197"), QStringLiteral("D197")})
        for (const QString& l : registros(file, codigo)) {
            const QStringList g = campos(l);
            const QChar p3 = g.value(1).at(2), p4 = g.value(1).at(3);
            if (QStringLiteral("0345678").contains(p4) && QStringLiteral("012345").contains(p3))
                (QStringLiteral("012").contains(p3) ? docCreditos : docDebitos) += centavos(g.value(6));
        }
    EXPECT_EQ(centavos(f[2]), docDebitos) << "VL_AJ_DEBITOS";
    EXPECT_EQ(centavos(f[6]), docCreditos) << "VL_AJ_CREDITOS";
}

// A month of a Mato Grosso do Sul company with a presumed credit of 2.5% on two exits (MS10000009
// in C197; the computation books it under the state's automatic history, MS020002, and one item's
// under a deduction history) and on a returned sale, and a presumed credit typed by hand, run
// through every combination of the options that say where the credit is declared. Whatever they
// are, the file balances as the state's validator reads it: E110's adjustment fields equal the
// sums of E111 by the kind in the code's 4th character (3rd character 0), fields 03 and 07 the
// documents' C197, and its tax due is the window's (confereMesFechado). C197 carries the exits'
// other credits only when the period books them in E110, writes C197 and keeps them out of E111,
// and only on documents with an observation.
TEST_F(BlocoETest, E110EqualsE111AndC197UnderEveryOption)
{
    const QDate ini(2027, 1, 1), fim(2027, 1, 31);
    const int c = 91;
    company(c, QStringLiteral("MS"), QStringLiteral("91000000000101"), QStringLiteral("910000001"));
    const auto presumido = [](double base, double valor) {
        return cols({{"base_credito_presumido", base}, {"aliquota_credito_presumido", 2.5},
                     {"valor_credito_presumido", valor}, {"cod_ajuste_credito_presumido", "MS10000009"}});
    };
    // the first exit's item names the history of the automatic line, as the bulk change writes it
    QVariantMap i1 = presumido(1000, 25.00);
    i1.insert(cols({{"total_item", 1000}, {"cst_icms", 0}, {"valor_icms", 170}, {"id_historico_cred_presumido", 6}}));
    QVariantMap i2 = presumido(962.8, 24.07);
    i2.insert(cols({{"total_item", 962.8}, {"cst_icms", 0}, {"valor_icms", 163.68}}));
    // the second exit's other item books its credit as a deduction, which stays in E111
    history(9890, QStringLiteral("DEDUÇÃO - CRÉDITO PRESUMIDO"), QStringLiteral("E"), 0, 0, QStringLiteral("MS040099"));
    QVariantMap i3 = presumido(400, 10.00);
    i3.insert(cols({{"total_item", 400}, {"cst_icms", 0}, {"valor_icms", 68}, {"id_historico_cred_presumido", 9890}}));
    const qint64 s1 = exit(c, QDate(2027, 1, 10), 1, QStringLiteral("MS"), cols({{"valor_total", 1000}}));
    item(s1, 5102, i1);
    const qint64 s2 = exit(c, QDate(2027, 1, 20), 1, QStringLiteral("MS"), cols({{"valor_total", 1362.8}}));
    item(s2, 5102, i2);
    item(s2, 5102, i3);
    QVariantMap dev = presumido(200, 5.00);
    dev.insert(cols({{"total_item", 200}, {"cst_icms", 0}, {"valor_icms", 34}}));
    item(entry(c, QDate(2027, 1, 25), 1, QStringLiteral("MS"), cols({{"valor_total", 200}})), 1202, dev);
    const qint64 id = period(c, ini, fim);
    ajuste(id, 6, 45.00, cols({{"codigo_ajuste", "MS020002"}}));

    // Every combination of the exits' options, each with the returns as a credit reversal or as
    // another debit, listed in E111 or not (alternating), through layouts 021 and 016.
    struct Caso {
        int leiaute, e110, e111, c197;
        bool observacao;
        int devolucaoCredito, devolucaoE111;
    };
    std::vector<Caso> casos;
    for (int leiaute : {21, 16})
        for (int n = 0; n < 16; ++n)
            casos.push_back({leiaute, 1 - (n >> 3 & 1), n >> 2 & 1, 1 - (n >> 1 & 1), (n & 1) == 1, (n + 1) % 2,
                             (n + 1) / 2 % 2});
    for (const Caso& k : casos) {
        SCOPED_TRACE(QStringLiteral("layout %1, E110 %2, E111 %3, C197 %4, observation %5, returns %6/%7")
                         .arg(k.leiaute).arg(k.e110).arg(k.e111).arg(k.c197).arg(k.observacao).arg(k.devolucaoCredito)
                         .arg(k.devolucaoE111).toStdString());
        exec(QStringLiteral("update tresk_fis.apuracao_icms set saida_credito_registro_e110 = :a,"
                            " saida_registro_e111 = :b, gera_registro_c197 = :c,"
                            " devolucao_saida_credito_e110 = :d, devolucao_saida_debito_e110 = 1 - :d,"
                            " devolucao_saida_e111 = :e, usuario_fechamento = null, data_fechamento = null"
                            " where id_apuracao_icms = :p"),
             {{QStringLiteral("a"), k.e110}, {QStringLiteral("b"), k.e111}, {QStringLiteral("c"), k.c197},
              {QStringLiteral("d"), k.devolucaoCredito}, {QStringLiteral("e"), k.devolucaoE111}, {QStringLiteral("p"), id}});
        exec(QStringLiteral("delete from tresk_fis.observacao_livro where id_nota_fiscal in (:s1, :s2)"),
             {{QStringLiteral("s1"), s1}, {QStringLiteral("s2"), s2}});
        if (k.observacao)
            exec(QStringLiteral("insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao)"
                                " values (:s1, :s1, 'Crédito presumido de 2,5%'), (:s2, :s2, 'Crédito presumido de 2,5%')"),
                 {{QStringLiteral("s1"), s1}, {QStringLiteral("s2"), s2}});
        gerarApuracaoIcms(c, id, ini, fim);
        fechar(id);
        const QStringList file = arquivo(c, id, ini, fim, k.leiaute);
        confereMesFechado(*tax, c, id, ini, fim, file, {QStringLiteral("C190")});

        confereAjustesE110(file);
        const QStringList f = campos(registros(file, QStringLiteral("E110")).value(0));
        ASSERT_EQ(f.size(), 15);
        int presumidoC197 = 0;
        for (const QString& l : registros(file, QStringLiteral("C197")))
            presumidoC197 += campos(l).value(1) == QLatin1String("MS10000009");
        // The exits' 49.07 of other credits: in the documents' C197 or in E111, never both, and in
        // the tax due only when the period books it; the 10.00 booked as a deduction in E111 alone.
        const bool noC197 = k.e110 == 1 && k.e111 == 0 && k.c197 == 1 && k.observacao;
        EXPECT_EQ(presumidoC197, noC197 ? 2 : 0);
        EXPECT_EQ(centavos(f[6]) + centavos(f[7]), 4500 + (k.e110 == 1 ? 4907 : 0));
        EXPECT_EQ(centavos(f[11]), k.e110 == 1 ? 1000 : 0);
    }
}

// The demo's January 2027 of company 24 (layout 021) on the period's defaults (automatic
// adjustment in E110 on, E111 of exits off, C197 on) once the first sale's two items get a
// presumed credit of 2.5% under MS10000009, as the bulk change writes it: the computation books
// 60.19 under the state's automatic history beside the 45.00 typed by hand. The sale has no book
// observation, so no C197 can carry the credit: E111 does, and field 08 is their sum.
TEST_F(BlocoETest, TheDemoJanuary2027WithPresumedCreditOnExitsBalances)
{
    const QDate ini(2027, 1, 1), fim(2027, 1, 31);
    const qint64 id = 2420;
    exec(QStringLiteral("update tresk_nfe.item_nota set base_credito_presumido = total_item, aliquota_credito_presumido = 2.5,"
                        " valor_credito_presumido = round(total_item * 0.025, 2), cod_ajuste_credito_presumido = 'MS10000009'"
                        " where id_nota_fiscal = 2420004"));
    exec(QStringLiteral("update tresk_fis.apuracao_icms set usuario_fechamento = null, data_fechamento = null"
                        " where id_apuracao_icms = 2420"));
    gerarApuracaoIcms(24, id, ini, fim);
    fechar(id);
    const QStringList file = arquivo(24, id, ini, fim, 21);
    confereMesFechado(*tax, 24, id, ini, fim, file, {QStringLiteral("C190"), QStringLiteral("D190")});
    confereAjustesE110(file);
    EXPECT_EQ(campos(registros(file, QStringLiteral("E110")).value(0)).value(7), QStringLiteral("105,19"));
    EXPECT_EQ(registros(file, QStringLiteral("E111")).filter(QStringLiteral("|MS0200")).size(), 2);
    EXPECT_TRUE(registros(file, QStringLiteral("C197")).filter(QStringLiteral("|MS10000009|")).isEmpty());
}

} // namespace
