// The bloco H pre-pass and block H on a run of their own: H001, H005, the H010 lines and H990
// of an inventory, the scratch keys the pre-pass fills and the counts block 9 reads.
#include "InventarioFixture.h"

#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/current/Run019.h"

#include <QSet>
#include <QTemporaryDir>

namespace {

using blocoh::line;
using fiscaltest::TestDatabase;

struct Periodo {
    int empresa;
    int id;
    QDate inicio, fim;
};
const Periodo kGrupo1{1, 9301, QDate(2025, 12, 1), QDate(2025, 12, 31)};
const Periodo kEmpresa98{98, 9303, QDate(2025, 12, 1), QDate(2025, 12, 31)};

class BlocoHTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { blocoh::createFixture(); }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect();
    }

    efd::Opcoes019 inventario(int valorUnitario, const QDate& base = QDate(2025, 12, 31))
    {
        efd::Opcoes019 o;
        o.blocoH = true;
        o.dataBase = base;
        o.valorUnitario = valorUnitario;
        return o;
    }

    // Block H as the run writes it (the pre-pass first), with the run's extra parameters.
    QStringList blocoH(const Periodo& p, const efd::Opcoes019& o, const QVariantMap& params = {})
    {
        conn->exec(QStringLiteral("delete from tresk.clausula_in"));
        const QString path = dir.filePath(QStringLiteral("H.txt"));
        efd::Run019 run(*conn, p.empresa, p.id, p.inicio, p.fim, path, o);
        for (auto it = params.begin(); it != params.end(); ++it)
            run.setParam(it.key(), it.value());
        run.file().open(path);
        if (o.blocoH)
            efd::preparaInventario(run);
        efd::blocoH(run);
        run.file().close();
        total = run.totalInventario;
        return blocoh::linesOf(path);
    }

    QSet<QString> chave(int c)
    {
        db::Query q(*conn, QStringLiteral("select coalesce(caracter, '') || '/' || coalesce(numero::text, '') "
                                          "from tresk.clausula_in where chave = :c"));
        q.paramByName(QStringLiteral("c")).setAsInteger(c);
        q.open();
        QSet<QString> s;
        for (q.first(); !q.eof(); q.next())
            s << q.field(0).asString();
        return s;
    }

    std::unique_ptr<db::Connection> conn;
    QTemporaryDir dir;
    double total = 0;
};

QStringList comAbertura(const QString& h005, const QStringList& h010)
{
    QStringList l{line({"H001", "0"}), h005};
    l << h010;
    l << line({"H990", QString::number(h010.size() + 3)});
    return l;
}

QString h010(const char* item, const char* unid, const char* qtd, const char* unit, const char* valor,
             const char* prop = "0", const char* part = "", const char* conta = "246")
{
    return line({item, unid, qtd, unit, valor, prop, part, "", conta, valor}).prepend(QStringLiteral("|H010"));
}

// The demo group of companies 1 and 2 (warehouses 1 and 2) at 31/12/2025, one case per
// unit-value basis. From the demo stock rows (database/demo/030_documentos.sql):
//   quantity = warehouse 1 + warehouse 2: 1001 663 + 999, 1002 184 + 292, 1003 2717 + 2830,
//     1004 1237 + 1424, 1005 318 + 283, 1006 1677 + 2010, 1007 2289 + 1935, 1008 7384 + 6632;
//   weighted average per warehouse (entries and opening balance: value / quantity), rounded to
//     two places for products, the higher of the two warehouses: 1002 7854.78 / 1263 = 6.2191
//     and 8748.20 / 1408 = 6.2132 -> 6.22; 1004 33928.79 / 2272 = 14.9334 and 39359.84 / 2635
//     = 14.9373 -> 14.94; 1006 2.1036 and 2.1040 -> 2.10; the others buy and take back at
//     their market cost (18.50, 5.40, 7.30, 5.90, 2.80);
//   product cost: the average, but 10030 with its registered cost 5.555 -> 5.56;
//   price table 1 from 01/07/2025: market cost x 1.36 rounded (25.16, 8.43, 7.34, 20.26, 9.93,
//     2.86, 8.02, 3.81);
//   last entry: the December 2025 purchases of company 4 at market cost (6.20 and 14.90).
TEST_F(BlocoHTest, DemoGroupAtTheEndOf2025ByEachUnitValueBasis)
{
    struct Caso {
        int basis;
        const char* h005;
        QStringList linhas;
    } casos[] = {
        {0, "180600,78",
         {h010("10010", "PC", "1662,000", "18,500000", "30747,00"), h010("10020", "PC", "476,000", "6,220000", "2960,72"),
          h010("10030", "UN", "5547,000", "5,560000", "30841,32"), h010("10040", "PC", "2661,000", "14,940000", "39755,34"),
          h010("10050", "PC", "601,000", "7,300000", "4387,30"), h010("10060", "UN", "3687,000", "2,100000", "7742,70"),
          h010("10070", "UN", "4224,000", "5,900000", "24921,60"),
          h010("10080", "UN", "14016,000", "2,800000", "39244,80")}},
        {1, "179713,26",
         {h010("10010", "PC", "1662,000", "18,500000", "30747,00"), h010("10020", "PC", "476,000", "6,220000", "2960,72"),
          h010("10030", "UN", "5547,000", "5,400000", "29953,80"), h010("10040", "PC", "2661,000", "14,940000", "39755,34"),
          h010("10050", "PC", "601,000", "7,300000", "4387,30"), h010("10060", "UN", "3687,000", "2,100000", "7742,70"),
          h010("10070", "UN", "4224,000", "5,900000", "24921,60"),
          h010("10080", "UN", "14016,000", "2,800000", "39244,80")}},
        {2, "244245,63",
         {h010("10010", "PC", "1662,000", "25,160000", "41815,92"), h010("10020", "PC", "476,000", "8,430000", "4012,68"),
          h010("10030", "UN", "5547,000", "7,340000", "40714,98"), h010("10040", "PC", "2661,000", "20,260000", "53911,86"),
          h010("10050", "PC", "601,000", "9,930000", "5967,93"), h010("10060", "UN", "3687,000", "2,860000", "10544,82"),
          h010("10070", "UN", "4224,000", "8,020000", "33876,48"),
          h010("10080", "UN", "14016,000", "3,810000", "53400,96")}},
        {3, "179597,30",
         {h010("10010", "PC", "1662,000", "18,500000", "30747,00"), h010("10020", "PC", "476,000", "6,200000", "2951,20"),
          h010("10030", "UN", "5547,000", "5,400000", "29953,80"), h010("10040", "PC", "2661,000", "14,900000", "39648,90"),
          h010("10050", "PC", "601,000", "7,300000", "4387,30"), h010("10060", "UN", "3687,000", "2,100000", "7742,70"),
          h010("10070", "UN", "4224,000", "5,900000", "24921,60"),
          h010("10080", "UN", "14016,000", "2,800000", "39244,80")}},
    };
    for (const Caso& c : casos) {
        const QStringList got = blocoH(kGrupo1, inventario(c.basis), {{QStringLiteral("numero_tabela_preco"), QStringLiteral("1")}});
        const QStringList want = comAbertura(line({"H005", "31122025", c.h005, "01"}), c.linhas);
        EXPECT_EQ(got.join(u'\n').toStdString(), want.join(u'\n').toStdString()) << "basis " << c.basis;
        EXPECT_EQ(QString::number(total, 'f', 2).replace(u'.', u','), QString::fromLatin1(c.h005));
    }
    // What block 0 and block 9 read: the items (key 10), their units (key 11), the counts.
    EXPECT_EQ(chave(10), (QSet<QString>{"10010/0", "10020/0", "10030/0", "10040/0", "10050/0", "10060/0", "10070/0",
                                        "10080/0"}));
    EXPECT_EQ(chave(11), (QSet<QString>{"PC/0", "UN/0"}));
    EXPECT_TRUE(chave(6).isEmpty());
    EXPECT_TRUE(chave(13).isEmpty());
    EXPECT_EQ(chave(2), (QSet<QString>{"H001/1", "H005/1", "H010/8", "H990/1"}));
}

// Company 98: materials ("M" + code, six-place values), own stock held by a third party and a
// third party's stock as lines of their own, the items left out, truncation of the quantity
// (1.2346 -> 1,234) and of the line value (3 x 0.333333 = 0.999999 -> 0,99).
TEST_F(BlocoHTest, MaterialsThirdPartiesAndWhatIsLeftOut)
{
    const QStringList materiais{h010("M9802", "CX", "3,000", "3,750000", "11,25"),
                                h010("M9802", "CX", "5,000", "3,750000", "18,75", "1", "109"),
                                h010("M9803", "KG", "2,500", "1,500000", "3,75")};
    const QString m9807 = h010("M9807", "UN", "3,000", "0,333333", "0,99");
    struct Caso {
        int basis;
        const char* h005;
        QStringList produtos;
    } casos[] = {
        // product cost 12.345 -> 12.35; 98090 without cost: its average
        {0, "429,93",
         {h010("98010", "PC", "11,000", "12,350000", "135,85"), h010("98010", "PC", "20,000", "12,350000", "247,00", "2", "101"),
          h010("98090", "UN", "1,234", "10,000000", "12,34")}},
        {1, "453,49",
         {h010("98010", "PC", "11,000", "13,110000", "144,21"), h010("98010", "PC", "20,000", "13,110000", "262,20", "2", "101"),
          h010("98090", "UN", "1,234", "10,000000", "12,34")}},
        // the price in force on the base date; 98090 has none
        {2, "517,10",
         {h010("98010", "PC", "11,000", "15,560000", "171,16"), h010("98010", "PC", "20,000", "15,560000", "311,20", "2", "101"),
          h010("98090", "UN", "1,234", "0,000000", "0,00")}},
        // the entry of 10/11/2025 (50.00 / 4), not the one of 2026; 98090 had only its opening balance
        {3, "422,24",
         {h010("98010", "PC", "11,000", "12,500000", "137,50"), h010("98010", "PC", "20,000", "12,500000", "250,00", "2", "101"),
          h010("98090", "UN", "1,234", "0,000000", "0,00")}},
    };
    for (const Caso& c : casos) {
        QStringList h = c.produtos;
        h << materiais << m9807;
        const QStringList got = blocoH(kEmpresa98, inventario(c.basis), {{QStringLiteral("numero_tabela_preco"), QStringLiteral("1")}});
        EXPECT_EQ(got.join(u'\n').toStdString(), comAbertura(line({"H005", "31122025", c.h005, "01"}), h).join(u'\n').toStdString())
            << "basis " << c.basis;
    }
    EXPECT_EQ(chave(13), (QSet<QString>{"/101", "/109"}));
    EXPECT_EQ(chave(6), (QSet<QString>{"9802/9802", "9803/9803", "9807/9807"}));
    EXPECT_EQ(chave(10), (QSet<QString>{"98010/0", "98090/0"}));
    EXPECT_EQ(chave(11), (QSet<QString>{"PC/0", "UN/0", "CX/0", "KG/0"}));

    // Unchecking "Não incluir Itens Inativos" lists the inactive material (7 x 14.00 / 7).
    efd::Opcoes019 todos = inventario(1);
    todos.naoIncluirInativos = false;
    QStringList h = casos[1].produtos;
    h << materiais << h010("M9804", "UN", "7,000", "2,000000", "14,00") << m9807;
    EXPECT_EQ(blocoH(kEmpresa98, todos).join(u'\n').toStdString(),
              comAbertura(line({"H005", "31122025", "467,49", "01"}), h).join(u'\n').toStdString());
}

TEST_F(BlocoHTest, NoInventoryGivesTheNoDataIndicatorAndNoH005)
{
    const QStringList vazio{line({"H001", "1"}), line({"H990", "2"})};
    // bloco H off: the pre-pass does not run
    efd::Opcoes019 desligado;
    EXPECT_EQ(blocoH(kEmpresa98, desligado), vazio);
    EXPECT_EQ(chave(2), (QSet<QString>{"H001/1", "H990/1"}));
    // on, but no stock at the base date
    EXPECT_EQ(blocoH(kEmpresa98, inventario(1, QDate(2024, 12, 31))), vazio);
    EXPECT_EQ(total, 0.0);
    EXPECT_TRUE(chave(10).isEmpty());
    EXPECT_TRUE(chave(11).isEmpty());
}

// The saved inventory is what the file takes while it is being edited and the inclusion option
// is not the system's values; otherwise the system's values computed now.
TEST_F(BlocoHTest, SavedRowsWhenEditedUnlessTheSystemValuesWereChosen)
{
    fiscaltest::adminExec(QStringLiteral(
        "delete from tresk_fis.inventario_efd where empresa = '98';"
        "insert into tresk_fis.inventario_efd (empresa, data_inicial, data_final, data_base, cod_item, descricao, unid, "
        "  qtd, vl_unit, vl_item, ind_prop, cod_part) values "
        "('98', date '2025-12-01', date '2025-12-31', date '2025-12-31', 'M9802', 'CAIXA', 'CX', 100, 12, null, 0, null), "
        "('98', date '2025-12-01', date '2025-12-31', date '2025-12-31', 'M9803', 'SACO', 'KG', 1, 2, 2, 0, null), "
        "('98', date '2025-12-01', date '2025-12-31', date '2025-12-31', 'M9803', 'SACO', 'KG', 2, 3, 6, 0, null), "
        "('98', date '2025-12-01', date '2025-12-31', date '2025-12-31', '98010', 'PRODUTO', 'PC', 2.5, 10.6, 26.5, 1, 109), "
        // another base date of the same period
        "('98', date '2025-12-01', date '2025-12-31', date '2025-11-30', '98090', 'OUTRA DATA', 'UN', 1, 1, 1, 0, null)"));
    efd::Opcoes019 o = inventario(1);
    o.editarItensH010 = true;
    o.opcaoInclusao = 1; // "Último Processamento"
    // The two M9803 rows make one line: their quantities and line values added (not 3 x 3).
    const QStringList salvos = comAbertura(line({"H005", "31122025", "1234,50", "01"}),
                                           {h010("98010", "PC", "2,500", "10,600000", "26,50", "1", "109"),
                                            h010("M9802", "CX", "100,000", "12,000000", "1200,00"),
                                            h010("M9803", "KG", "3,000", "3,000000", "8,00")});
    EXPECT_EQ(blocoH(kEmpresa98, o).join(u'\n').toStdString(), salvos.join(u'\n').toStdString());
    EXPECT_EQ(chave(6), (QSet<QString>{"9802/9802", "9803/9803"}));
    EXPECT_EQ(chave(13), (QSet<QString>{"/109"}));

    o.opcaoInclusao = 2; // "Vazio" also takes the saved rows (those added by hand)
    EXPECT_EQ(blocoH(kEmpresa98, o), salvos);

    o.opcaoInclusao = 0; // "Valores do Sistema": what the system says now
    const QStringList sistema = blocoH(kEmpresa98, o);
    ASSERT_EQ(sistema.size(), 10);
    EXPECT_EQ(sistema[1], line({"H005", "31122025", "453,49", "01"}));

    o.opcaoInclusao = 1;
    o.editarItensH010 = false; // not edited: the system's values as well
    EXPECT_EQ(blocoH(kEmpresa98, o), sistema);
}

// COD_CTA is the number of the chosen account (codigo_conta_contabil, as the window keeps it),
// as the window shows it and record 0500 declares it, whatever the edit holds; "246" without an
// account.
TEST_F(BlocoHTest, AccountOfTheLines)
{
    struct Caso {
        QVariant conta;
        const char* digitado;
        const char* codCta;
    } casos[] = {
        {7504, "1141", "1141"},
        {7504, "1.1.4-01", "1141"}, // the chosen account's number, not the edit's text
        {QVariant(), "1141", "246"},
        {QVariant(), "", "246"},
    };
    for (const Caso& c : casos) {
        efd::Opcoes019 o = inventario(1);
        o.contaContabil = c.conta;
        const QStringList l = blocoH(kEmpresa98, o, {{QStringLiteral("numero_conta_contabil"), QString::fromLatin1(c.digitado)}});
        ASSERT_EQ(l.size(), 10) << c.digitado;
        EXPECT_EQ(l[2], h010("98010", "PC", "11,000", "13,110000", "144,21", "0", "", c.codCta)) << c.digitado;
        EXPECT_EQ(l[5], h010("M9802", "CX", "3,000", "3,750000", "11,25", "0", "", c.codCta)) << c.digitado;
    }
}

TEST_F(BlocoHTest, UnknownPriceTableStopsTheRunAfterItsMessage)
{
    dialogs::RecordingService dialogs;
    const QString path = dir.filePath(QStringLiteral("T.txt"));
    efd::Run019 run(*conn, 98, 9303, kEmpresa98.inicio, kEmpresa98.fim, path, inventario(2));
    run.setParam(QStringLiteral("numero_tabela_preco"), QStringLiteral("99"));
    EXPECT_THROW(efd::preparaInventario(run), db::Abort);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, dialogs::Kind::Error);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Tabela de Preço não cadastrada ou está cancelada!"));
    EXPECT_TRUE(run.param(QStringLiteral("tabela_preco_recusada")).toBool());

    // "0" is no table: every product is worth 0 by the price table
    efd::Run019 semTabela(*conn, 98, 9303, kEmpresa98.inicio, kEmpresa98.fim, path, inventario(2));
    semTabela.setParam(QStringLiteral("numero_tabela_preco"), QStringLiteral("0"));
    semTabela.file().open(path);
    efd::preparaInventario(semTabela);
    semTabela.file().close();
    EXPECT_EQ(semTabela.nSeq_TabelaPreco, 0.0);
    EXPECT_DOUBLE_EQ(semTabela.totalInventario, 34.74); // the materials only
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

} // namespace
