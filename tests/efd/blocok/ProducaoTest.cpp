#include "ProducaoFixture.h"

namespace {

using blocok::comPrefixo;
using blocok::line;

// The production records that do not depend on the grouping of the documents.
const QStringList kDepoisDoK235{
    line({"K250", "20032026", "HAMB", "300,000"}),
    // CORT came back from the processor in place of the forequarter of HAMB's sheet.
    line({"K255", "20032026", "CORT", "310,000", "DIAN"}),
    // 52 kg of cuts weighed into reprocessing, 50 kg out.
    line({"K260", "140106", "CORT", "12032026", "52,000", "12032026", "50,000"}),
    line({"K265", "CORT", "50,000", "0"}),
    line({"K265", "M1410", "5,000", "0"}),
};

QStringList conjunta(const QString& documento)
{
    return {
        line({"K290", "16032026", "16032026", documento}),
        line({"K291", "CORA", "8"}),
        line({"K291", "FIGA", "15"}),
        line({"K292", "M1410", "20,000"}),
        line({"K300", "25032026"}),
        line({"K301", "HAMB", "80,000"}),
        line({"K301", "LING", "120,000"}),
        line({"K302", "DIAN", "210,000"}),
    };
}

class ProducaoTest : public blocok::ProducaoFixture {
protected:
    void tipoDoc(int tipo)
    {
        exec(QStringLiteral("update tresk_fis.apuracao_icms set tipo_doc_bloco_k = %1 where id_apuracao_icms = 1401")
                 .arg(tipo));
    }
};

// The closing stock of the plant on 31/03: per item and owner, movements after the end left
// out, a balance of 0.0004 kept as "0,000", zero and negative balances (CARC, BOI, CORA) left out.
TEST_F(ProducaoTest, EstoqueNoFimDoPeriodo)
{
    tipoDoc(0);
    const QStringList lines = gera();
    const QStringList esperado{
        line({"K200", "31032026", "CORT", "1210,000", "0", ""}),
        line({"K200", "31032026", "DIAN", "13,000", "0", ""}),
        line({"K200", "31032026", "FIGA", "0,000", "0", ""}),
        line({"K200", "31032026", "HAMB", "380,000", "0", ""}),
        line({"K200", "31032026", "LING", "120,000", "0", ""}),
        line({"K200", "31032026", "M1410", "725,000", "0", ""}),
        line({"K200", "31032026", "M1410", "50,000", "1", "109"}),
        line({"K200", "31032026", "TRAS", "5,000", "0", ""}),
    };
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|K200|")), esperado);
    // The database's balance function gives the same figures per warehouse.
    auto conn = fiscaltest::TestDatabase::instance().connect();
    EXPECT_EQ(conn->selectValue(QStringLiteral(
                           "select string_agg(codigo_almoxarifado || ':' || codigo_material || '=' || trim_scale(peso), ' ' "
                           "order by codigo_almoxarifado, codigo_material) "
                           "from pkg_saldo_estoque.ppl_saldo_estoque_atual(14, null, null, date '2026-03-31')"))
                  .toString(),
              QStringLiteral("1401:1401=0 1401:1402=0 1401:1403=5 1401:1404=13 1401:1405=1210 1401:1406=0.0004 "
                             "1401:1407=380 1401:1408=-2 1401:1409=120 1402:1410=725 1403:1410=50"));
}

// One document a month: the two deboning orders of CORT form one K230 line from the earliest
// start to the latest end, produced 1010 less the 10 kg leftover; its K235 lines share the 1000
// by the weight weighed in (TRAS 600, DIAN 400) and add the bags requisitioned.
TEST_F(ProducaoTest, DocumentoMensal)
{
    tipoDoc(0);
    const QStringList lines = gera();
    QStringList esperado{
        line({"K001", "0"}),
        line({"K010", "1"}),
        line({"K100", "01032026", "31032026"}),
    };
    esperado << comPrefixo(lines, QStringLiteral("|K200|"));
    esperado << QStringList{
        line({"K220", "18032026", "TRAS", "DIAN", "15,000", "15,000"}),
        line({"K220", "22032026", "DIAN", "CORT", "12,000", "12,000"}),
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
        line({"K230", "02032026", "02032026", "20-202603", "FIGA", "20,000"}),
        line({"K235", "02032026", "BOI", "4,000", ""}),
    };
    esperado << kDepoisDoK235 << conjunta(QStringLiteral("20-202603"));
    esperado << line({"K990", "39"});
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|K")), esperado);

    const QStringList contagens{
        line({"9900", "K001", "1"}), line({"9900", "K010", "1"}), line({"9900", "K100", "1"}),
        line({"9900", "K200", "8"}), line({"9900", "K220", "2"}), line({"9900", "K230", "5"}),
        line({"9900", "K235", "7"}), line({"9900", "K250", "1"}), line({"9900", "K255", "1"}),
        line({"9900", "K260", "1"}), line({"9900", "K265", "2"}), line({"9900", "K290", "1"}),
        line({"9900", "K291", "2"}), line({"9900", "K292", "1"}), line({"9900", "K300", "1"}),
        line({"9900", "K301", "2"}), line({"9900", "K302", "1"}), line({"9900", "K990", "1"}),
    };
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|9900|K")), contagens);
}

// One document a day and one per order: the deboning orders stay apart with their own dates,
// each K235 over its own range; the code ends in the day or in the order.
TEST_F(ProducaoTest, DocumentoPorDiaEPorOrdem)
{
    struct Caso {
        int tipo;
        QString carc, quartos, cort1, cort2, figa, conjunta;
    };
    const Caso casos[] = {
        {1, "10-20260302", "10-20260303", "10-20260304", "10-20260310", "20-20260302", "20-20260316"},
        {2, "10-140101", "10-140102", "10-140103", "10-140105", "20-140104", "20-140108"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        tipoDoc(c.tipo);
        const QStringList lines = gera();
        QStringList esperado{
            line({"K230", "02032026", "02032026", c.carc, "CARC", "1030,000"}),
            line({"K235", "02032026", "BOI", "4,000", ""}),
            line({"K230", "03032026", "03032026", c.quartos, "DIAN", "410,000"}),
            line({"K235", "03032026", "CARC", "410,000", ""}),
            line({"K230", "03032026", "03032026", c.quartos, "TRAS", "620,000"}),
            line({"K235", "03032026", "CARC", "620,000", ""}),
            line({"K230", "04032026", "05032026", c.cort1, "CORT", "600,000"}),
            line({"K235", "04032026", "TRAS", "600,000", ""}),
            line({"K235", "05032026", "M1410", "150,000", ""}),
            line({"K230", "10032026", "11032026", c.cort2, "CORT", "400,000"}),
            line({"K235", "11032026", "DIAN", "400,000", ""}),
            line({"K235", "11032026", "M1410", "100,000", ""}),
            line({"K230", "02032026", "02032026", c.figa, "FIGA", "20,000"}),
            line({"K235", "02032026", "BOI", "4,000", ""}),
        };
        esperado << kDepoisDoK235 << conjunta(c.conjunta);
        QStringList producao;
        for (const QString& l : lines)
            if (l.startsWith(QStringLiteral("|K2")) || l.startsWith(QStringLiteral("|K3")))
                if (!l.startsWith(QStringLiteral("|K200|")) && !l.startsWith(QStringLiteral("|K220|")))
                    producao << l;
        EXPECT_EQ(producao, esperado);
        // 8 K200, 2 K220 and the frame: 3 before, K990 after.
        EXPECT_EQ(comPrefixo(lines, QStringLiteral("|K990|")),
                  QStringList{line({"K990", QString::number(3 + 8 + 2 + esperado.size() + 1)})});
    }
    tipoDoc(0);
}

// Block 0 of the same file lists every item and unit block K names, and the holder of the
// stock with the carrier.
TEST_F(ProducaoTest, ItensEUnidadesNoBloco0)
{
    tipoDoc(0);
    const QStringList lines = gera();
    QStringList itens;
    for (const QString& l : comPrefixo(lines, QStringLiteral("|0200|")))
        itens << l.section(u'|', 2, 2);
    EXPECT_EQ(itens, (QStringList{"BOI", "CARC", "CORA", "CORT", "DIAN", "FIGA", "HAMB", "LING", "M1410", "TRAS"}));
    QStringList unidades;
    for (const QString& l : comPrefixo(lines, QStringLiteral("|0190|")))
        unidades << l.section(u'|', 2, 2);
    EXPECT_EQ(unidades, (QStringList{"KG", "UN"}));
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0150|109|")).size(), 1);
}

// The balances-only layout writes K200 and nothing of the production.
TEST_F(ProducaoTest, SoSaldos)
{
    exec(QStringLiteral("update tresk_fis.apuracao_icms set bloco_k_completo = 1 where id_apuracao_icms = 1401"));
    const QStringList lines = gera();
    exec(QStringLiteral("update tresk_fis.apuracao_icms set bloco_k_completo = 0 where id_apuracao_icms = 1401"));
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|K010|")), QStringList{line({"K010", "2"})});
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|K200|")).size(), 8);
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|K990|")), QStringList{line({"K990", "12"})});
    EXPECT_TRUE(comPrefixo(lines, QStringLiteral("|K2")).size() == 8);
    EXPECT_EQ(comPrefixo(lines, QStringLiteral("|0200|CORA|")).size(), 0);
}

} // namespace

namespace {

// The window's block K operation lists the period's orders once, however often it runs.
TEST_F(ProducaoTest, OrdensDoPeriodo)
{
    auto conn = fiscaltest::TestDatabase::instance().connect();
    for (int vez = 0; vez < 2; ++vez)
        efd::gera_filhos_blocoK(*conn, 14, 1401, QDate(2026, 3, 1), QDate(2026, 3, 31));
    EXPECT_EQ(conn->selectValue(QStringLiteral("select string_agg(numero_op || ':' || codigo_produto, ' ' "
                                               "order by id_tabela_pcp) from tresk_fis.bloco_k230 "
                                               "where id_apuracao_icms = 1401"))
                  .toString(),
              QStringLiteral("140101:CARC 140102:TRAS 140103:CORT 140104:FIGA 140105:CORT 140106:CORT "
                             "140107:HAMB 140108:FIGA 140109:HAMB 140110:TRAS"));
}

} // namespace
