/*
 * Runs the monthly fiscal export against a PostgreSQL test database and compares the
 * pipe-separated records it writes with literal expectations. The fixture inserts base rows once,
 * connects for each test and offers default options; a typical test adds its own rows, moves the
 * period, and lets gera() write the file and read it back as lines. linesOf() and trecho() cut out
 * the records of interest, line() and comVazios() build the expected text, and expectFrame()
 * checks the counts in the closing records. Inserted rows stay for the tests that follow, so tests
 * keep to their own ids, months or base dates, and base rows that a test changes are put back. A
 * few tests drive the inventory class, the window or a single query instead of a whole file.
 */
#include "DataModule.h"
#include "GlobalRoutines.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "../OrdemDoBlocoC.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/first/ExportacaoEFD004.h"
#include "efd/first/Inventario004.h"
#include "efd/first/Run004.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>

// gtest finds PrintTo by argument-dependent lookup, and QString belongs to the global namespace.
// The function therefore stands outside the unnamed namespace below; inside it the lookup would
// miss it, and a failed comparison would not print its strings as plain text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

using fiscaltest::TestDatabase;

// Builds a record as the file holds it, with a bar before the first field and after the last:
// line({"D990", "2"}) gives "|D990|2|". An empty field leaves two bars side by side, so the number
// of fields counts in every comparison made with it.
QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

// Reads the file back as raw bytes, so that the line ends can be checked before the text is split.
// Latin-1 maps each byte to one character, which keeps accented text comparable with the QString
// literals of the tests.
QStringList readLines(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty list and no failure here; the caller's
    // comparisons have to notice it.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Each "\n" must belong to a "\r\n" pair: with equal counts no line ends in a bare line feed.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // The text ends in "\r\n", so the split leaves an empty string behind it: "a\r\nb\r\n" gives
    // "a", "b" and "". Without this removal the list would be one longer than the file, and the
    // check of 9999 against file.size() would fail.
    l.removeLast();
    return l;
}

// Section 0 is the empty text before the leading bar, so section 1 is the record code. The other
// section() calls in these tests count the same way: in "|H010|ARZ5|UN|" the item is section 2 and
// the unit section 3.
QString code(const QString& l) { return l.section(u'|', 1, 1); }

// Keeps the order of the file and compares the whole code. A code that is absent gives an empty
// list, which the tests also use to show that a record was not written.
QStringList linesOf(const QStringList& file, const QString& c)
{
    QStringList r;
    for (const QString& l : file)
        if (code(l) == c)
            r << l;
    return r;
}

// Block 9 against the file itself, and every block closed by its own line count.
void expectFrame(const QStringList& file)
{
    // What the file really holds: the number of lines for each record code, block 9 included.
    QHash<QString, int> counts;
    for (const QString& l : file)
        ++counts[code(l)];
    QHash<QString, int> declared;
    QStringList order;
    int block9 = 0;
    for (const QString& l : file) {
        // Counts 9001, the 9900 lines, 9990 and also 9999, since the test looks only at the first
        // digit. The 9990 line is expected to state this same total, so it covers the line that
        // comes after it.
        if (code(l).startsWith(u'9'))
            ++block9;
        if (code(l) == QLatin1String("9900")) {
            declared.insert(l.section(u'|', 2, 2), l.section(u'|', 3, 3).toInt());
            order << l.section(u'|', 2, 2);
        }
    }
    // This comparison and the loop below work as a pair. The loop finds codes that are in the file
    // but undeclared, because value() gives 0 for them while the real count is at least 1; the
    // equal sizes rule out declared codes that have no line.
    EXPECT_EQ(declared.size(), counts.size());
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        EXPECT_EQ(declared.value(it.key()), it.value()) << it.key().toStdString();
    // The listed codes in the database's text order, then 9900, 9990 and 9999.
    ASSERT_GE(order.size(), 3);
    // These three close the list although plain text order would put them before the lettered
    // blocks, so they are cut off before the order of the remaining codes is checked.
    EXPECT_EQ(order.mid(order.size() - 3), (QStringList{"9900", "9990", "9999"}));
    QStringList listed = order.mid(0, order.size() - 3);
    QStringList sorted = listed;
    // QString compares by code unit, which places digits before capital letters: 1990 and 9001
    // come before C001. The expected list order is therefore not the order in which the blocks
    // stand in the file.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(listed, sorted);
    ASSERT_GE(file.size(), 2);
    EXPECT_EQ(file.at(file.size() - 2), line({"9990", QString::number(block9)}));
    // 9999 states the length of the whole file and counts itself.
    EXPECT_EQ(file.last(), line({"9999", QString::number(file.size())}));
    // Index of the line that opened the current block; the closing line's count is measured from
    // here.
    int start = 0;
    for (int i = 0; i < file.size(); ++i) {
        const QString c = code(file[i]);
        // Block 0 opens with 0000, the first line of the file, so 0001 must not restart the count
        // as C001 or D001 do. In the March file block 0 runs from index 0 to index 8, and 8 - 0 +
        // 1 gives the 9 of "|0990|9|".
        if (i == 0 || (c.endsWith(QLatin1String("001")) && c != QLatin1String("0001")))
            start = i;
        // The codes in 990 close a block and count both their opener and themselves, so an empty
        // block says 2. 9990 is left out because its total also takes in the 9999 line and was
        // compared above.
        if (c.endsWith(QLatin1String("990")) && c != QLatin1String("9990")) {
            EXPECT_EQ(file[i], line({c, QString::number(i - start + 1)}));
        }
    }
}

// Company 1 (Campo Grande, profile "A") in March 2011: the accountant of the year, one own
// model "01" sale with one item to a registered firm, and stock of one product and one material.
class First004Test : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the rows below exist for every test that reaches its body.
    // Later tests refer to them by id: category 9401, customer 94001, materials 94001 and 94002
    // and product ARZ5. Rows added by a test need ids that do not collide with these.
    static void SetUpTestSuite()
    {
        // Without a database there is nothing to prepare. SetUp has its own requirement check, so
        // returning quietly is enough here.
        if (!TestDatabase::available())
            return;
        // Several values are stored unclean on purpose of the comparison: the accountant's name
        // has a double and a trailing blank, and the CPF, CNPJ and telephone carry punctuation
        // that the 0100 line is expected without. The sale is 10 x 23,60 = 236,00 with 17% ICMS,
        // 40,12. The stock is dated 28/02/2011, before the March period. Material 94001 is of type
        // "P" and has product ARZ5, while 94002 is of type "M" and has none, so the file will call
        // it M94002.
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, "
            "data_final, contador_nome, contador_cpf, contador_crc, end_escritorio_contabil, num_escritorio_contabil, "
            "bairro_escritorio_contabil, fone_escritorio_contabil, cep_escritorio_contabil, cnpj_escritorio_contabil, "
            "email_escritorio_contabil) values (9401, 1, date '2011-01-01', date '2011-12-31', 'MARIA  DA SILVA ', "
            "'123.456.789-09', 'MS-012345/O-1', 'RUA DOM AQUINO', '100', 'CENTRO', '(67) 3321-0000', '79002070', "
            "'12.345.678/0001-95', 'contab@escritorio.com.br'); "
            "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
            "id_modelo_documento_efd, efd_registro0150, efd_registro0190, efd_registro0200, efd_registro0400, "
            "efd_registroc100, efd_registroc170, efd_registroc190) values "
            "(9401, 'VENDA EFD 2011', 1, 1, 1, 1, 1, 1, 1, 1, 1); "
            "insert into tresk_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, endereco, "
            "numero, bairro, id_pais) values (94001, 'MERCADO BOA VISTA LTDA', 'J', '11.222.333/0001-81', '28.123.456-7', "
            "'MS', '79002070', 'RUA 14 DE JULHO', '50', 'CENTRO', 1); "
            "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_ncm, "
            "codigo_familia) values (94001, 'ARROZ TIPO 1 5KG', 'P', 'UN', '10063021', 1), "
            "(94002, 'FEIJAO CARIOCA 1KG', 'M', 'UN', '07133399', 1); "
            "insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, "
            "codigo_unidade_medida) values (94001, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 1, 'UN'); "
            "insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, "
            "quantidade, valor) values (1, 94001, date '2011-02-28', 'I', 10, 180), "
            "(1, 94002, date '2011-02-28', 'I', 4, 30); "
            "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
            "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, "
            "origem, id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest, forma_pagamento, "
            "modalidade_frete, valor_total, total_produtos, valor_desconto, valor_frete, despesas_acessorias, "
            "base_calculo_icms, valor_icms, base_calculo_icms_st, valor_icms_st, valor_ipi, valor_pis, valor_cofins) values "
            "(940001, 1, 1, 0, 1, '1', 501, date '2011-03-05', date '2011-03-06', 'A', 9401, 'A', 94001, 'J', "
            "'11.222.333/0001-81', '28.123.456-7', 'MS', 0, 0, 236, 236, 0, 0, 0, 236, 40.12, 0, 0, 0, 0, 0); "
            "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
            "descricao, ncm, codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, "
            "valor_desconto, cst_icms, base_calculo_icms, aliquota_icms, valor_icms, base_calculo_icms_st, "
            "aliquota_icms_st, valor_icms_st, cst_ipi, base_calculo_ipi, aliquota_ipi, valor_ipi, cst_pis, "
            "base_calculo_pis, aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins) "
            "values (9400011, 940001, 1, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', '10063021', 5102, 'UN', 10, 23.6, 236, 0, "
            "'000', 236, 17, 40.12, 0, 0, 0, '53', 0, 0, 0, '01', 0, 0, 0, '01', 0, 0, 0)"));
    }
    void SetUp() override
    {
        // Has to come first, since everything after it needs a connection. When a test is skipped
        // here, host is still null and TearDown relies on that.
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        // The order matters: the raw connection is fetched, handed to the program's own database
        // object, and only then is the company set through that object.
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
        // The company is chosen again for each test because TearDown closes the connection it was
        // set on.
        fiscal::database().exec(QStringLiteral("call pkg_tresk.set_empresa(1)"));
    }
    void TearDown() override
    {
        // gtest calls TearDown even when SetUp stopped early, so the handle may still be null.
        if (host) {
            // The program's database object lets go of the connection before it is closed; in the
            // reverse order it would be left holding a freed PGconn. The fixture is the one that
            // closes the handle.
            fiscal::database().detach();
            PQfinish(host);
        }
    }

    // Defaults for March 2011 and company 1, returned by value so that a test can change its copy.
    // A test that moves the period usually leaves dataBase at 31/03/2011; the ones that switch
    // block H on set a base date of their own. The file name stays EFD-03.txt whatever the month,
    // and calling this twice in one test gives the same path.
    efd::Opcoes004 opcoes() const
    {
        efd::Opcoes004 o;
        o.empresas = {QStringLiteral("1")};
        o.dataInicial = QDate(2011, 3, 1);
        o.dataFinal = QDate(2011, 3, 31);
        o.dataBase = o.dataFinal;
        o.caminhoArquivo = dir.filePath(QStringLiteral("EFD-03.txt"));
        return o;
    }
    // Runs one complete export with a new Run004 and returns what is on disk, not what the run
    // holds in memory. Exceptions from execute() pass to the test. Calling it again with the same
    // options writes to the same path, so the earlier list must be kept by the caller if it is
    // still needed. The callers create their RecordingService first, because a run reports through
    // the dialogs.
    QStringList gera(const efd::Opcoes004& o)
    {
        efd::Run004 run(fiscal::database(), o);
        run.execute();
        return readLines(o.caminhoArquivo);
    }

    // Null until SetUp has got past the database check.
    PGconn* host = nullptr;
    // A directory for each fixture object, hence for each test, removed together with it. A file
    // left by another test can therefore not satisfy a check on this one's output.
    QTemporaryDir dir;
};

// The reference case: one sale with one item, with blocks 0, C, D and E compared as runs of
// consecutive lines, so that an extra or missing record between two expected ones also fails.
TEST_F(First004Test, WritesTheMonthFieldByField)
{
    dialogs::RecordingService dialogs;
    const QStringList f = gera(opcoes());
    ASSERT_FALSE(f.isEmpty());
    // The stored texts come out normalised: the telephone "(67) 3321-0000" as 6733210000, the
    // registration "28.123.456-7" as 281234567 and the CRC "MS-012345/O-1" as MS012345O1. Only
    // ARZ5 appears in 0200, because without block H the stock of M94002 is not listed. The nine
    // lines, 0000 to 0990 inclusive, are the 9 in the last one.
    const QStringList bloco0{
        line({"0000", "004", "0", "01032011", "31032011", "COMERCIAL PANTANEIRA DE ALIMENTOS LTDA", "27486319000125", "",
              "MS", "283479159", "5002704", "10482736", "", "A", "0"}),
        line({"0001", "0"}),
        line({"0005", "PANTANEIRA ALIMENTOS", "79002070", "AVENIDA AFONSO PENA", "2440", "", "CENTRO", "6733214580",
              "6733214581", "fiscal@pantaneira.com.br"}),
        line({"0100", "MARIA DA SILVA", "12345678909", "MS012345O1", "12345678000195", "79002070", "RUA DOM AQUINO", "100",
              "", "CENTRO", "6733210000", "", "contab@escritorio.com.br", "5002704"}),
        line({"0150", "94001", "MERCADO BOA VISTA LTDA", "01058", "11222333000181", "", "281234567", "5002704", "",
              "RUA 14 DE JULHO", "50", "", "CENTRO"}),
        line({"0190", "UN", "Unidade"}),
        // A product of type "P" is listed by its own code, as C170 and H010 carry it.
        line({"0200", "ARZ5", "ARROZ TIPO 1 5KG", "", "", "UN", "04", "10063021", "", "", "", "17,00"}),
        line({"0400", "5102", "Venda de mercadoria adquirida ou recebida de terceiros"}),
        line({"0990", "9"}),
    };
    // Compares the whole beginning of the file in order, and not merely that each line occurs
    // somewhere.
    EXPECT_EQ(f.mid(0, bloco0.size()), bloco0);

    // With a single item the document, the item and the analytic line repeat the same amounts:
    // total 236,00, base 236,00 and 40,12 at 17%. The quantity has five decimals here, against
    // three in H010.
    const QStringList blocoC{
        line({"C001", "0"}),
        line({"C100", "1", "0", "94001", "01", "00", "1", "501", "", "05032011", "06032011", "236,00", "0", "0,00", "0",
              "236,00", "1", "0,00", "0", "0,00", "236,00", "40,12", "0,00", "0,00", "", "0,00", "0,00", "0", "0"}),
        line({"C170", "1", "ARZ5", "ARROZ TIPO 1 5KG", "10,00000", "UN", "236,00", "0,00", "1", "000", "5102", "5102",
              "236,00", "17,00", "40,12", "0,00", "0,00", "0,00", "0", "53", "", "0,00", "0,00", "0,00", "01", "0,00",
              "0,00", "0", "0,0000", "0,00", "01", "0,00", "0,00", "0", "0,0000", "0,00", ""}),
        line({"C190", "000", "5102", "17,00", "236,00", "236,00", "40,12", "0,00", "0,00", "0,00", "0,00", ""}),
    };
    // Finds the opener with its flag 0, as written by a block that has documents. If the block
    // came out empty the line would be "|C001|1|", indexOf would give -1 and the assertion below
    // would stop the test before mid() is used.
    const int c = static_cast<int>(f.indexOf(line({"C001", "0"})));
    ASSERT_GE(c, 0);
    EXPECT_EQ(f.mid(c, blocoC.size()), blocoC);

    // No freight, no ICMS apportionment stored, no CIAP, no block H, nothing for block 1.
    const QStringList blocoDa1{
        line({"D001", "1"}), line({"D990", "2"}),
        line({"E001", "0"}),
        line({"E100", "01032011", "31032011"}),
        line({"E110", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
              "0,00", "0,00"}),
        line({"E500", "0", "01032011", "31032011"}),
    };
    const int d = static_cast<int>(f.indexOf(line({"D001", "1"})));
    ASSERT_GE(d, 0);
    // The run goes from D001 to E500 without a gap, which also shows that no E200 group stands
    // between E110 and E500 in a month without ICMS ST.
    EXPECT_EQ(f.mid(d, blocoDa1.size()), blocoDa1);
    // Blocks without content consist of their opener with flag 1 and a closer that counts 2 lines.
    // Block 9 is the exception in the list: its opener carries 0. The bars are added on both sides
    // so that a whole line has to match.
    for (const char* par : {"G001|1", "G990|2", "H001|1", "H990|2", "1001|1", "1990|2", "9001|0"})
        EXPECT_TRUE(f.contains(u'|' + QString::fromLatin1(par) + u'|')) << par;
    // Block H was not asked for, so no inventory total may appear although there is stock at the
    // base date.
    EXPECT_TRUE(linesOf(f, QStringLiteral("H005")).isEmpty());
    expectFrame(f);
    // The participant's registration fails the MS check digit (checks are on), and so does the
    // entity's own: 0150 carries the entity's, the entity goes to the report, which is offered.
    EXPECT_EQ(fiscal::database().selectValue(QStringLiteral("select string_agg(caracter || numero, ',') from tresk.clausula_in "
                                                            "where chave = 7")),
              QVariant(QStringLiteral("I94001")));
    // The texts are compared in order, so the offer of the report has to come before the end
    // message, and no other dialog may appear.
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
                                            QStringLiteral("Processamento Concluído!")}));
}

// With block H the inventory of the current company at the base date: H005 dated at the end of
// the period with the total, the items listed in 0200 though no invoice has them, and the items
// without NCM that need one collected for the report.
TEST_F(First004Test, BlockHListsTheInventoryAndItsItems)
{
    // Stock from 20/03 on, after the base date of the other tests: a material of type "07" and a
    // product of type "04", neither with an NCM.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia) "
        "values (94003, 'SACARIA', 'M', 'UN', 1), (94005, 'FARINHA 1KG', 'P', 'UN', 1); "
        "insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, "
        "codigo_unidade_medida) values (94005, 'SEMNCM', 94005, 'FARINHA 1KG', 1, 'UN'); "
        "insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, "
        "quantidade, valor) values (1, 94003, date '2011-03-20', 'I', 2, 8), (1, 94005, date '2011-03-20', 'I', 3, 9)"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.blocoH = true;
    // Lies between the stock entries of 20/03 and the end of the period on 31/03. All four items
    // are in stock by then, and H005 can be told apart: it must show 31/03 and not this date.
    o.dataBase = QDate(2011, 3, 25);
    const QStringList f = gera(o);
    // The four lists are joined by code, so the indexes below are fixed: 0 is H001, 1 is H005, 2
    // to 5 are the H010 lines and 6 is H990. That makes 1 + 1 + 4 + 1 = 7 lines, the same 7 that
    // H990 has to state.
    const QStringList h = linesOf(f, QStringLiteral("H001")) + linesOf(f, QStringLiteral("H005"))
                          + linesOf(f, QStringLiteral("H010")) + linesOf(f, QStringLiteral("H990"));
    ASSERT_EQ(h.size(), 7) << h.join(u'\n').toStdString();
    EXPECT_EQ(h[0], line({"H001", "0"}));
    EXPECT_EQ(h[1].section(u'|', 1, 2), QStringLiteral("H005|31032011"));
    // Items appear in order of their code, and the code depends on the kind of material: a product
    // goes by its own code, ARZ5 or SEMNCM, and a material without product by "M" and its number.
    EXPECT_EQ(h[2].section(u'|', 1, 4), QStringLiteral("H010|ARZ5|UN|10,000"));
    EXPECT_EQ(h[3].section(u'|', 1, 4), QStringLiteral("H010|M94002|UN|4,000"));
    EXPECT_EQ(h[4].section(u'|', 1, 4), QStringLiteral("H010|M94003|UN|2,000"));
    EXPECT_EQ(h[5].section(u'|', 1, 4), QStringLiteral("H010|SEMNCM|UN|3,000"));
    // Section 11 is the empty text after the closing bar, so the final bar in the expected string
    // proves that 246 is the last field of the record. Sections 8 and 9 are the two empty fields
    // before it.
    EXPECT_EQ(h[2].section(u'|', 7, 11), QStringLiteral("0|||246|"));
    EXPECT_EQ(h[6], line({"H990", "7"}));
    // The total is the sum of the item values, two decimals, decimal comma.
    double total = 0;
    for (int i = 2; i <= 5; ++i)
        total += h[i].section(u'|', 6, 6).replace(u',', u'.').toDouble();
    EXPECT_EQ(h[1].section(u'|', 3, 3), QString::number(total, 'f', 2).replace(u'.', u','));
    QStringList itens;
    // Joins item code, type and NCM into one string: sections 2, 7 and 8 of 0200. "M94003/07|"
    // therefore means type 07 with an empty NCM. Comparing the full list also shows that no item
    // is repeated.
    for (const QString& l : linesOf(f, QStringLiteral("0200")))
        itens << l.section(u'|', 2, 2) + u'/' + l.section(u'|', 7, 8);
    EXPECT_EQ(itens, (QStringList{"ARZ5/04|10063021", "M94002/07|07133399", "M94003/07|", "SEMNCM/04|"}));
    // Only the product of type "04" needs an NCM: its material goes under key 8.
    EXPECT_EQ(fiscal::database().selectValue(QStringLiteral("select string_agg(chave || caracter || numero, ',') "
                                                            "from tresk.clausula_in where chave in (8, 9)")),
              QVariant(QStringLiteral("8I94005")));
    expectFrame(f);
}

// The fields that follow the given ones, all empty.
QString comVazios(QStringList fields, int vazios)
{
    // The list is passed by value, so the caller's fields stay as they are. comVazios({"C460",
    // "2D", "02", "252"}, 6) gives a record of ten fields, the same length as a complete C460;
    // with 0 it is the same as line().
    for (int i = 0; i < vazios; ++i)
        fields << QString();
    return line(fields);
}

// The lines from the one that starts with prefix up to (not including) the next line of one of
// the codes in stop.
QStringList trecho(const QStringList& file, const QString& prefix, const QStringList& stop)
{
    // An empty result also serves as the sign that the starting line has not been found yet. If
    // the prefix never occurs the function returns an empty list, and the comparison in the test
    // fails on that.
    QStringList r;
    for (const QString& l : file) {
        if (r.isEmpty()) {
            // The starting line is not compared with the stop codes. That allows a group that
            // begins with C100 to be ended by the next C100.
            if (l.startsWith(prefix))
                r << l;
        } else if (stop.contains(code(l))) {
            // Leaves at the first stop code, so only the first group that matches the prefix is
            // returned. Without a stop code the group runs to the end of the file.
            break;
        } else {
            r << l;
        }
    }
    return r;
}

// April 2011: an own NF-e of a fiscal-printer category (situation 08), a cancelled own NF-e and a
// voided number. Each C100 line keeps only what its situation allows, and the children follow
// the model: coupons and additional information for the 08 document, nothing for the others.
TEST_F(First004Test, C100LinesFollowTheSituationAndTheirChildrenTheModel)
{
    // Five situations side by side. 502 is authorised but has coupon 123 in nota_saida, 503 is
    // cancelled, 600 exists only as a voided number, and 504 and 505 are returns issued by the
    // other party, one with additional information and one without. Category 9402 switches on
    // every child record used here, so a child missing from the file is missing because of the
    // document and not because of its category.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registro0150, efd_registro0190, efd_registro0200, efd_registro0400, "
        "efd_registro0450, efd_registroc100, efd_registroc110, efd_registroc114, efd_registroc170, efd_registroc190) "
        "values (9402, 'VENDA CUPOM EFD 2011', 1, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, situacao, "
        "categoria, origem, id_entidade_dest, tipo_dest, cnpj_cpf_dest, uf_dest, forma_pagamento, modalidade_frete, "
        "valor_total, total_produtos, valor_desconto, valor_frete, despesas_acessorias, base_calculo_icms, valor_icms, "
        "valor_pis, valor_cofins, inf_complementares) values "
        "(940002, 1, 1, 0, 4, '1', 502, '50110427486319000125550010000005021000005020', date '2011-04-05', "
        "date '2011-04-05', 'A', 9402, 'A', 94001, 'J', '11.222.333/0001-81', 'MS', 0, 9, 100, 100, 0, 0, 0, 100, 17, 0, 0, "
        "'CUPOM FISCAL 123'), "
        "(940003, 1, 1, 0, 4, '1', 503, null, date '2011-04-06', date '2011-04-06', 'C', 9402, 'A', 94001, 'J', "
        "'11.222.333/0001-81', 'MS', 0, 9, 50, 50, 0, 0, 0, 50, 8.5, 0, 0, 'CANCELADA'); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
        "descricao, codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, "
        "base_calculo_icms, aliquota_icms, valor_icms) values "
        "(9400021, 940002, 1, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 5405, 'UN', 4, 25, 100, 0, 100, 17, 17), "
        "(9400031, 940003, 1, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 5405, 'UN', 2, 25, 50, 0, 50, 17, 8.5); "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, "
        "sequencial_categoria_pedido, id_entidade, data_emissao, sequencial_pdv, numero_cupom_fiscal, "
        "data_emissao_cupom_fiscal, situacao) values (940002, 940002, 1, 502, '1', 9402, 94001, date '2011-04-05', 1, "
        "123, date '2011-04-05', 'A'); "
        "insert into tresk_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final, "
        "indicador_operacao, data_criacao) values (94001, 1, '1', 600, 600, 1, date '2011-04-10'); "
        // Two returns issued by the customer: C113 repeats the document, but only after a C110 line.
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registroc100, efd_registroc110, efd_registroc113) values "
        "(9411, 'DEVOLUCAO EMITIDA PELO CLIENTE 2011', 1, 4, 1, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, valor_total, total_produtos, inf_complementares) values "
        "(940004, 1, 1, 1, 4, '1', 504, date '2011-04-07', date '2011-04-07', 'A', 9411, 'DE', 94001, 'J', 10, 10, "
        "'DEVOLUCAO PARCIAL'), "
        "(940005, 1, 1, 1, 4, '1', 505, date '2011-04-08', date '2011-04-08', 'A', 9411, 'DE', 94001, 'J', 10, 10, null)"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 4, 1);
    o.dataFinal = QDate(2011, 4, 30);
    const QStringList f = gera(o);
    // The codes that can follow a C100 group: another document, one of the other document groups
    // of block C, or the block's closing line.
    const QStringList familia{"C100", "C300", "C350", "C400", "C500", "C990"};
    // The prefix spells the record up to the number, so it already fixes the situation 08 and the
    // participant. The C100 line is ten given fields and 19 empty ones, 29 in all, as many as the
    // full record of the March sale. C114 takes the coupon number and date from nota_saida, and
    // C190 still has the item's amounts, 100,00 and 17,00, though C100 shows none.
    EXPECT_EQ(trecho(f, QStringLiteral("|C100|1|0|94001|55|08|1|502|"), familia),
              (QStringList{
                  // COD_PART and DT_DOC stay; the key and every value go.
                  comVazios({"C100", "1", "0", "94001", "55", "08", "1", "502", "", "05042011"}, 19),
                  line({"C110", "940002", "CUPOM FISCAL 123"}),
                  line({"C114", "2D", "DM0118MS000000123456", "001", "123", "05042011"}),
                  // Own NF-e: no items, only the analytic line.
                  line({"C190", "000", "5405", "17,00", "100,00", "100,00", "17,00", "0,00", "0,00", "0,00", "0,00", ""}),
              }));
    // mid(1) drops the C100 line, because only the children matter here. C113 names the document
    // itself again: number 504 of 07/04/2011.
    EXPECT_EQ(trecho(f, QStringLiteral("|C100|1|1|94001|55|00|1|504|"), familia).mid(1),
              (QStringList{line({"C110", "940004", "DEVOLUCAO PARCIAL"}),
                           line({"C113", "1", "1", "94001", "55", "1", "", "504", "07042011"})}));
    // Without additional information there is no C110, and so no C113 either: the group is the
    // C100 line alone, although category 9411 has both records switched on.
    EXPECT_EQ(trecho(f, QStringLiteral("|C100|1|1|94001|55|00|1|505|"), familia).size(), 1);
    // A cancelled document keeps its model, situation, series and number; even the participant is
    // empty. Eight fields and 21 empty ones make up the same 29. The stop at the next C100 shows
    // that its item and its text "CANCELADA" gave no child lines.
    EXPECT_EQ(trecho(f, QStringLiteral("|C100|1|0||55|02|1|503|"), familia),
              QStringList{comVazios({"C100", "1", "0", "", "55", "02", "1", "503"}, 21)});
    // The voided number comes from inutilizacao_nfe and has no row in nota_fiscal. It takes the
    // shape of the cancelled document, with situation 05 in place of 02.
    EXPECT_EQ(trecho(f, QStringLiteral("|C100|1|0||55|05|1|600|"), familia),
              QStringList{comVazios({"C100", "1", "0", "", "55", "05", "1", "600"}, 21)});
    // The text of C110 under the code that 0450 gives it; the cancelled one is not listed.
    EXPECT_EQ(linesOf(f, QStringLiteral("0450")), QStringList{line({"0450", "940002", "CUPOM FISCAL 123"})});
    // Block C holds documents from two sources here, invoices and voided numbers, and the closing
    // counts have to include both.
    expectFrame(f);
}

// May 2011: a fiscal printer with two Z reductions, a coupon and a cancelled coupon on the first
// day, nothing on the second. The group waits for a C100 document in the month.
TEST_F(First004Test, FiscalPrinterGroupNestsTheReductionsAndLeavesCancelledCouponsBare)
{
    // The day adds up across the tables: totalisers of 120 and 30 make the gross sale of 150, and
    // they match coupon 251 with 120 and coupon 252, cancelled, with 30. The reduction of 11/05
    // has gross sale 0 and no coupons. Category 9403 switches C400 on but not C100.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registro0190, efd_registro0200, efd_registroc400) "
        "values (9403, 'VENDA ECF EFD 2011', 1, 8, 1, 1, 1); "
        "insert into tresk_fis.reducao_z (id_reducao_z, sequencial_pdv, codigo_empresa, data, numero_coo, "
        "contador_reinicio, contador_reducao_z, valor_grande_total, valor_venda_bruta) values "
        "(94001, 1, 1, date '2011-05-10', 250, 1, 77, 123456.78, 150), "
        "(94002, 1, 1, date '2011-05-11', 260, 1, 78, 123500, 0); "
        "insert into tresk_fis.reducao_z_item (id_reducao_z_item, id_reducao_z, id_tipo_totalizador_ecf, valor_acumulado) "
        "values (94001, 94001, 1, 120), (94002, 94001, 3, 30); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "valor_total, valor_pis, valor_cofins) values "
        "(940010, 1, 1, 0, 8, 'ECF1', 251, date '2011-05-10', date '2011-05-10', 'A', 9403, 'A', 120, 1.98, 9.12), "
        "(940011, 1, 1, 0, 8, 'ECF1', 252, date '2011-05-10', date '2011-05-10', 'C', 9403, 'A', 30, 0, 0); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
        "descricao, codigo_natureza_operacao, unidade_medida, quantidade, total_item, cst_icms, base_calculo_icms, "
        "aliquota_icms, valor_icms, valor_pis, valor_cofins) values "
        "(9400101, 940010, 1, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 5102, 'UN', 5, 120, 0, 120, 17, 20.4, 1.98, 9.12), "
        "(9400111, 940011, 1, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 5102, 'UN', 1, 30, 0, 30, 17, 5.1, 0, 0); "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, "
        "sequencial_categoria_pedido, data_emissao, situacao) values "
        "(940010, 940010, 1, 251, 'ECF1', 9403, date '2011-05-10', 'A'), "
        "(940011, 940011, 1, 252, 'ECF1', 9403, date '2011-05-10', 'C')"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 5, 1);
    o.dataFinal = QDate(2011, 5, 31);

    // Without a C100 document block C is its opener and closer.
    QStringList f = gera(o);
    // The reductions and coupons are already stored at this point, so the empty block shows that
    // they do not open block C on their own.
    EXPECT_EQ(trecho(f, QStringLiteral("|C001|"), {"D001"}), (QStringList{line({"C001", "1"}), line({"C990", "2"})}));

    // An ordinary sale of category 9401 on 03/05. It has nothing to do with the printer; it only
    // puts a C100 document into the month.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, valor_total, total_produtos) values "
        "(940012, 1, 1, 0, 1, '1', 510, date '2011-05-03', date '2011-05-03', 'A', 9401, 'A', 94001, 'J', 10, 10)"));
    // The same options and the same path as before: the file is written again, and f now holds the
    // second version.
    f = gera(o);
    const QStringList c400 = trecho(f, QStringLiteral("|C400|"), {"C500", "C990"});
    // C405 takes the reduction's counters, and C410 below it the PIS and COFINS of the day's
    // coupons, 1,98 and 9,12. The C420 lines are the two totalisers, 120,00 and 30,00. In C490
    // only coupon 251 counts: 120,00 at 17% is 20,40, while the 30,00 of coupon 252 stay out
    // although they are in the gross sale. The second day has no C420, C460 or C490 at all.
    EXPECT_EQ(c400, (QStringList{
                        line({"C400", "2D", "IF 3000 FI", "DM0118MS000000123456", "001"}),
                        line({"C405", "10052011", "1", "77", "250", "123456,78", "150,00"}),
                        line({"C410", "1,98", "9,12"}),
                        line({"C420", "01T1700", "120,00", "1", "1 - Tributado ICMS 17,00%"}),
                        line({"C420", "F1", "30,00", "", ""}),
                        line({"C460", "2D", "00", "251", "10052011", "120,00", "1,98", "9,12", "", ""}),
                        line({"C470", "ARZ5", "5,000", "000", "UN", "120,00", "000", "5102", "17,00", "1,98", "9,12"}),
                        // Cancelled: number and situation only, no items, left out of C490.
                        comVazios({"C460", "2D", "02", "252"}, 6),
                        line({"C490", "000", "5102", "17,00", "120,00", "120,00", "20,40", ""}),
                        // A day without documents: the reduction and empty sums only.
                        line({"C405", "11052011", "1", "78", "260", "123500,00", "0,00"}),
                        line({"C410", "", ""}),
                    }));
    expectFrame(f);
}

// June 2011: a model 07 freight note without service items, a cancelled model 08 note and a
// voided CT-e number. The children hang on the book note's keys and follow the model.
TEST_F(First004Test, TransportDocumentsFollowTheModelAndTheNoteKeys)
{
    // The freight notes are rows of nota_saida without an invoice behind them; frete_ctrc adds the
    // cities and the vehicle, and tributacao_saida the taxes. 701 has one tax row, 350 at 12% =
    // 42. 703 has three: 300 at 12%, 100 at 7%, and 100 exempt whose corresponding rate is 12%.
    // The CT-e number 90 exists only as a voided range.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fin.cliente (codigo_cliente, id_entidade) values (94001, 94001); "
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registro0150, efd_registro0200, efd_registrod100, efd_registrod110, "
        "efd_registrod120, efd_registrod130, efd_registrod160, efd_registrod190) values "
        "(9404, 'FRETE RODOVIARIO 2011', 1, 10, 1, 1, 1, 1, 1, 1, 1, 1), "
        "(9405, 'FRETE CARGA 2011', 1, 11, 1, 1, 1, 1, 1, 1, 1, 1); "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, "
        "sequencial_categoria_pedido, id_entidade, data_emissao, data_saida, valor_total, desconto_valor, tipo_frete, "
        "situacao) values "
        "(940020, 1, 701, 'U', 9404, 94001, date '2011-06-07', date '2011-06-08', 350, 0, 'C', 'A'), "
        "(940021, 1, 702, 'U', 9405, 94001, date '2011-06-09', date '2011-06-09', 80, 0, 'C', 'C'), "
        "(940022, 1, 703, 'U', 9404, 94001, date '2011-06-10', date '2011-06-10', 600, 0, 'C', 'A'); "
        "insert into tresk_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida_frete, id_cidade_coleta, "
        "id_cidade_entrega, codigo_empresa, numero_ctrc, data_emissao, placa, uf_placa, quempaga, valor_total) values "
        "(94001, 940020, 1, 2, 1, 701, date '2011-06-07', 'HQX1234', 'MS', 0, 350), "
        "(94002, 940021, 1, 2, 1, 702, date '2011-06-09', 'HQX1234', 'MS', 0, 80), "
        "(94011, 940022, 1, 2, 1, 703, date '2011-06-10', 'HQX1234', 'MS', 0, 600); "
        "insert into tresk_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, aliquota, base_calculo, imposto_debitado, codigo_natureza_operacao) values "
        "(94001, 940020, 1, 1, 12, 350, 42, 5353), (94021, 940022, 1, 1, 12, 300, 36, 5353), "
        "(94022, 940022, 1, 1, 7, 100, 7, 6353); "
        // an exempt part of the freight, which corresponds to the rate of 12%
        "insert into tresk_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, aliquota, aliquota_icms_corresp, base_calculo, imposto_debitado, "
        "codigo_natureza_operacao) values (94023, 940022, 1, 2, 0, 12, 100, 0, 5353); "
        "insert into tresk_fis.cte_inutilizacao (id_cte_inutilizacao, codigo_empresa, serie, numero_inicial, "
        "numero_final, data_criacao) values (94001, 1, '2', 90, 90, date '2011-06-15')"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 6, 1);
    o.dataFinal = QDate(2011, 6, 30);
    const QStringList f = gera(o);
    // The whole block is compared, so the order is fixed too: the notes by number and then the
    // voided CT-e. For 703 the three bases sum to 500. CFOP 5353 has 300 + 100 of them and gets
    // 600 x 400 / 500 = 480, and 6353 gets 600 x 100 / 500 = 120. The base column still says 300,
    // without the exempt part, and the exempt 100,00 appears in D100. Ten fields and 13 empty ones
    // make the 23 of a full D100. D190 writes its amounts without decimals.
    EXPECT_EQ(trecho(f, QStringLiteral("|D001|"), {"D990"}),
              (QStringList{
                  line({"D001", "0"}),
                  // Model 07: a blank CT-e key still marks the CT-e type; the freight is the issuer's.
                  line({"D100", "1", "0", "94001", "07", "00", "U", "", "701", " ", "07062011", "08062011", "0", "",
                        "350,00", "0,00", "1", "350,00", "0,00", "0,00", "", "", ""}),
                  line({"D110", "1", "SERVICO TRANSPORTE", "350,00", "0"}),
                  line({"D120", "5002704", "5003702", "HQX1234", "MS"}),
                  line({"D190", "000", "5353", "12,00", "350", "350", "42", "0", ""}),
                  // Cancelled: fields 1 to 10, then thirteen empty ones, and no children.
                  comVazios({"D100", "1", "0", "", "08", "02", "U", "", "702", " "}, 13),
                  // Two CFOPs: the total is shared by the bases, the exempt row counts with its rate's.
                  line({"D100", "1", "0", "94001", "07", "00", "U", "", "703", " ", "10062011", "10062011", "0", "",
                        "600,00", "0,00", "1", "600,00", "0,00", "0,00", "100,00", "", ""}),
                  line({"D110", "1", "SERVICO TRANSPORTE", "600,00", "0"}),
                  line({"D120", "5002704", "5003702", "HQX1234", "MS"}),
                  line({"D190", "000", "5353", "12,00", "480", "300", "36", "0", ""}),
                  line({"D190", "000", "6353", "7,00", "120", "100", "7", "0", ""}),
                  comVazios({"D100", "1", "0", "", "57", "05", "2", "", "90", ""}, 13),
              }));
    // The freight customer is a participant though no invoice names it.
    EXPECT_EQ(linesOf(f, QStringLiteral("0150")),
              QStringList{line({"0150", "94001", "MERCADO BOA VISTA LTDA", "01058", "11222333000181", "", "281234567",
                                "5002704", "", "RUA 14 DE JULHO", "50", "", "CENTRO"})});
    expectFrame(f);
}

// July 2011: two CIAP goods with an instalment each, the second its last one, and one exit of
// 200,00 of which 150,00 taxed. Block 0 lists the goods, their accounts and cost object; block G
// appropriates 75% of the instalments. The second good is of a product material that has no
// product: G140 and 0200 name it by its material.
TEST_F(First004Test, CiapGoodsGiveBlockZeroRecordsAndTheBlockGAppropriation)
{
    // The figures are chosen to be followed by hand. The goods are worth 4800 and 2400, with July
    // instalments of 100 and 50. The exit of 200 has an item of 150 with ICMS and one of 50 with
    // CST 40 and no base. Good 94001 is at instalment 18 and its 48th falls in 2014; good 94002
    // reaches the 48th this month. The entry notes date from 2010 and 2007, so block G must reach
    // back far beyond the period.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.conta_contabil (codigo_conta_contabil, classificacao, descricao, grupo_contas, "
        "data_criacao) values (94001, '9.4.1', 'MÁQUINAS E EQUIPAMENTOS', '01', date '2010-01-01'), "
        "(94002, '9.4.2', 'DEPRECIAÇÃO', '04', date '2010-01-01'); "
        "insert into tresk_fis.categoria (id_categoria, descricao, codigo_conta_aquisicao, conta_debito_depreciacao) "
        "values (94001, 'MAQUINAS', 94001, 94002); "
        "insert into tresk_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) values ('CC94', 'PRODUCAO', 1); "
        "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia) "
        "values (94009, 'BALANCA DE PLATAFORMA', 'P', 'UN', 1); "
        "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
        "sequencial_categoria_entrada, id_entidade, data_emissao, data_livro, data_entrada) values "
        "(940030, 1, 3001, '1', 1, 101, date '2010-02-10', date '2010-02-10', date '2010-02-10'), "
        "(940031, 1, 3002, '1', 1, 101, date '2007-08-01', date '2007-08-01', date '2007-08-01'); "
        "insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) "
        "values (9400301, 940030, 94002, 1), (9400311, 940031, 94009, 1); "
        "insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, id_categoria, data_aquisicao, "
        "sequencial_item_entrada, codigo_objeto_custo, observacao_local, vida_util, valor_original_ciap) values "
        "(94001, 'MAQ-001', 1, 'EMPACOTADORA', 94001, date '2010-02-10', 9400301, 'CC94', 'LINHA 1', 10, 4800), "
        "(94002, 'MAQ-002', 1, 'BALANCA', 94001, date '2007-08-01', 9400311, 'CC94', 'LINHA 2', 5, 2400); "
        "insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, "
        "valor) values (94001, 94001, 18, date '2011-07-31', 100), (94002, 94001, 48, date '2014-01-31', 100), "
        "(94003, 94002, 47, date '2011-06-30', 50), (94004, 94002, 48, date '2011-07-31', 50); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, valor_total, total_produtos) values "
        "(940040, 1, 1, 0, 1, '1', 520, date '2011-07-04', date '2011-07-04', 'A', 9401, 'A', 94001, 'J', 200, 200); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
        "descricao, codigo_natureza_operacao, unidade_medida, quantidade, total_item, cst_icms, base_calculo_icms, "
        "aliquota_icms, valor_icms) values "
        "(9400401, 940040, 1, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 5102, 'UN', 5, 150, 0, 150, 17, 25.5), "
        "(9400402, 940040, 2, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 5102, 'UN', 2, 50, 40, 0, 0, 0)"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 7, 1);
    o.dataFinal = QDate(2011, 7, 31);
    const QStringList f = gera(o);
    // Each good is followed by its own 0305. The useful life is stored in years and written in
    // months: 10 years give 120 and 5 years give 60.
    EXPECT_EQ(trecho(f, QStringLiteral("|0300|"), {"0400"}),
              (QStringList{line({"0300", "MAQ-001", "1", "EMPACOTADORA", "", "9.4.1", "48"}),
                           line({"0305", "CC94", "LINHA 1", "120"}),
                           line({"0300", "MAQ-002", "1", "BALANCA", "", "9.4.1", "48"}),
                           line({"0305", "CC94", "LINHA 2", "60"})}));
    // The accounts reach the file through the category of the goods, one for the acquisition and
    // one for the depreciation. Their names lose the accents on the way.
    EXPECT_EQ(linesOf(f, QStringLiteral("0500")),
              (QStringList{line({"0500", "01012010", "01", "A", "3", "9.4.1", "MAQUINAS E EQUIPAMENTOS"}),
                           line({"0500", "01012010", "04", "A", "3", "9.4.2", "DEPRECIACAO"})}));
    // A cost object without a creation date is dated at the end of the period.
    EXPECT_EQ(linesOf(f, QStringLiteral("0600")), QStringList{line({"0600", "31072011", "CC94", "PRODUCAO"})});
    // G110 sums it up: 4800 + 2400 = 7200,00 of goods, instalments 100 + 50 = 150,00, the ratio
    // 150 / 200 = 0,7500, and 150,00 x 0,75 = 112,50. Each instalment line is followed by the
    // entry note and the item of the good. Only MAQ-002 gets a second G125, dated at the end of
    // the month, because its last instalment falls in July.
    EXPECT_EQ(trecho(f, QStringLiteral("|G001|"), {"G990"}),
              (QStringList{
                  line({"G001", "0"}),
                  line({"G110", "01072011", "31072011", "7200,00", "150,00", "150,00", "200,00", "0,7500", "112,50", "0,00"}),
                  line({"G125", "MAQ-001", "01072011", "SI", "4800,00", "0,00", "0,00", "0,00", "018", "100,00"}),
                  line({"G130", "1", "101", "55", "1", "3001", "", "10022010"}),
                  line({"G140", "1", "M94002"}),
                  line({"G125", "MAQ-002", "01072011", "SI", "2400,00", "0,00", "0,00", "0,00", "048", "50,00"}),
                  line({"G130", "1", "101", "55", "1", "3002", "", "01082007"}),
                  line({"G140", "1", "M94009"}),
                  // The last instalment: a write-off line without values and without documents.
                  comVazios({"G125", "MAQ-002", "31072011", "BA"}, 6),
              }));
    const QStringList itens = linesOf(f, QStringLiteral("0200"));
    // The pattern is bounded by bars, so "M94002" cannot match a longer code. The size must be
    // exactly 1: the item that a good brings in has to be listed, but not twice.
    for (const char* codigo : {"M94002", "M94009"})
        EXPECT_EQ(itens.filter(QStringLiteral("|0200|%1|").arg(QLatin1String(codigo))).size(), 1) << codigo;
    // The supplier of the goods is a participant.
    const QStringList participantes = linesOf(f, QStringLiteral("0150"));
    // Entity 101 is known only through the entry notes of the goods. The customer of the July exit
    // is in the list as well, so the test searches for the line instead of comparing the whole
    // list, and the prefix leaves the remaining fields open.
    EXPECT_TRUE(std::any_of(participantes.cbegin(), participantes.cend(),
                            [](const QString& l) { return l.startsWith(QLatin1String("|0150|101|")); }))
        << participantes.join(u'\n').toStdString();
    expectFrame(f);
}

// August 2011: two exits with ICMS ST and IPI and the same total, and a returned sale whose
// ST is credited. No ST apportionment is stored: the state still gets its E210 line, carrying the
// return credit; each document's total counts in E510.
TEST_F(First004Test, BlockECreditsStReturnsAndCountsEachDocumentInE510)
{
    // Each exit totals 115: goods 100, ST 5 and IPI 10. Both have the same total on purpose, so
    // that a sum over distinct totals would give 115 instead of 230. The first return credits
    // 18,456, with a third decimal that shows the rounding.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, uf_dest, valor_total, total_produtos) values "
        "(940060, 1, 1, 0, 1, '1', 530, date '2011-08-04', date '2011-08-04', 'A', 9401, 'A', 94001, 'J', 'MS', 115, 100), "
        "(940061, 1, 1, 0, 1, '1', 531, date '2011-08-05', date '2011-08-05', 'A', 9401, 'A', 94001, 'J', 'MS', 115, 100); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
        "descricao, codigo_natureza_operacao, unidade_medida, quantidade, total_item, cst_icms, base_calculo_icms_st, "
        "valor_icms_st, cst_ipi, base_calculo_ipi, aliquota_ipi, valor_ipi) values "
        "(9400601, 940060, 1, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 5102, 'UN', 5, 100, 10, 120, 5, 50, 100, 10, 10), "
        "(9400611, 940061, 1, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 5102, 'UN', 5, 100, 10, 120, 5, 50, 100, 10, 10); "
        "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
        "sequencial_categoria_entrada, id_entidade, data_emissao, data_livro, data_entrada, situacao) values "
        "(940050, 1, 4001, '1', 3, 94001, date '2011-08-09', date '2011-08-10', date '2011-08-10', 'A'), "
        "(940051, 1, 4002, '1', 3, 94001, date '2011-08-11', date '2011-08-12', date '2011-08-12', 'A'); "
        // the second return was booked from São Paulo, although its supplier is of Mato Grosso do Sul
        "update tresk_mat.nota_entrada set uf = 'SP' where sequencial_nota_entrada = 940051; "
        "insert into tresk_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, aliquota, base_calculo, imposto_creditado, codigo_natureza_operacao) values "
        "(94001, 940050, 1, 5, 18, 100, 18.456, 1410), (94002, 940051, 1, 5, 18, 100, 18, 2410)"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 8, 1);
    o.dataFinal = QDate(2011, 8, 31);
    const QStringList f = gera(o);
    // The 18,456 of the return become 18,46. The 18 of the return booked with SP appear neither in
    // this line nor in an E200 group for SP, since the run up to E500 holds the MS pair alone. The
    // ST of the two exits is not in E210 either.
    EXPECT_EQ(trecho(f, QStringLiteral("|E200|"), {"E500"}),
              (QStringList{line({"E200", "MS", "01082011", "31082011"}),
                           line({"E210", "1", "0,00", "18,46", "0,00", "18,46", "0,00", "0,00", "0,00", "0,00", "0,00",
                                 "0,00", "0,00", "0,00", "0,00"})}));
    // Both documents fall under one CFOP and IPI situation: 2 x 115 = 230, 2 x 100 = 200 and 2 x
    // 10 = 20.
    EXPECT_EQ(linesOf(f, QStringLiteral("E510")), QStringList{line({"E510", "5102", "50", "230", "200", "20"})});
    expectFrame(f);

    // A meat packer whose books leave the tax of livestock returns out: a return of origin "F"
    // credits nothing while its entry category does not keep the tax in the books.
    fiscaltest::adminExec(QStringLiteral(
        "update tresk_fis.empresa set ramo_atividade = 'FRIG' where codigo_empresa = 1 and ramo_atividade = 'IND'; "
        "insert into tresk_pec.parametros (codigo_empresa, imprime_imposto_livros) values (1, 0); "
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
        "imprime_nota_devolucao) values (9440, 'DEVOLUCAO DE GADO 2011', 1, 0); "
        "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
        "sequencial_categoria_entrada, id_entidade, data_emissao, data_livro, data_entrada, situacao, origem) values "
        "(940052, 1, 4003, '1', 9440, 94001, date '2011-08-15', date '2011-08-16', date '2011-08-16', 'A', 'F'); "
        "insert into tresk_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, aliquota, base_calculo, imposto_creditado, codigo_natureza_operacao) values "
        "(94003, 940052, 1, 5, 18, 50, 9, 1410)"));
    // Writes a complete file at each call, so a change in the database between two calls shows in
    // the result. Section 4 of E210 is the credit for returns. If there is no E210, value(0)
    // yields an empty string, and the comparison fails without reading past the list.
    const auto e210 = [&] { return linesOf(gera(o), QStringLiteral("E210")).value(0).section(u'|', 4, 4); };
    // The new return of 9 is stored already, yet the credit is still the 18,46 of before.
    EXPECT_EQ(e210(), QStringLiteral("18,46"));
    fiscaltest::adminExec(QStringLiteral("update tresk_mat.categoria_nota_entrada set imprime_nota_devolucao = 1 "
                                         "where sequencial_categoria_entrada = 9440"));
    // With the category's switch on, the 9 are added: 18,456 + 9 = 27,456, written as 27,46.
    EXPECT_EQ(e210(), QStringLiteral("27,46"));
    // Company 1 serves the whole suite, so its branch of activity and its parameters go back to
    // what the other tests expect.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set ramo_atividade = 'IND' where codigo_empresa = 1; "
                                         "delete from tresk_pec.parametros where codigo_empresa = 1"));
}

// February 2011: the month's period stores the ST row of Mato Grosso do Sul with its returns,
// and a returned sale of the month credits ST. The stored row is what the window shows: its
// returns count once (not again from the documents) and E250 ends with the month of reference.
TEST_F(First004Test, StateRowThePeriodStoresCountsItsReturnsOnce)
{
    // The stored row is consistent in itself: exits of 30 less returns of 18 leave 12 to pay. The
    // return entered beside it credits the same 18, so counting both sources would give 36.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final) "
        "values (94201, 1, 'P', 2011, 2, date '2011-02-01', date '2011-02-28'); "
        "insert into tresk_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida, "
        "valor_devolucao_icms_st, saldo_credor_periodo_anterior, saldo_devedor, deducao, imposto_recolher, "
        "saldo_credor_transportar, id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher) values "
        "(94201, 94201, 'MS', 30, 18, 0, 12, 0, 12, 0, 2, '100099', date '2011-03-09'); "
        "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
        "sequencial_categoria_entrada, id_entidade, data_emissao, data_livro, data_entrada, situacao) values "
        "(942050, 1, 4201, '1', 3, 94001, date '2011-02-09', date '2011-02-10', date '2011-02-10', 'A'); "
        "insert into tresk_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, aliquota, base_calculo, imposto_creditado, codigo_natureza_operacao) values "
        "(94201, 942050, 1, 5, 18, 100, 18, 1410)"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 2, 1);
    o.dataFinal = QDate(2011, 2, 28);
    const QStringList f = gera(o);
    // E210 shows 18,00 for the returns and not 36,00, and takes 30,00 and 12,00 from the stored
    // row. E250 follows because there is an amount to pay; it carries the due date 09/03/2011 and
    // the reference month 02/2011.
    EXPECT_EQ(trecho(f, QStringLiteral("|E200|"), {"E500"}),
              (QStringList{line({"E200", "MS", "01022011", "28022011"}),
                           line({"E210", "1", "0,00", "18,00", "0,00", "0,00", "0,00", "30,00", "0,00", "0,00",
                                 "12,00", "0,00", "12,00", "0,00", "0,00"}),
                           line({"E250", "002", "12,00", "09032011", "100099", "", "", "", "", "022011"})}));
    expectFrame(f);
    // Removes the stored period again, as another test also generates February 2011.
    fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.apuracao_icms where id_apuracao_icms = 94201"));
}

// September 2011: a model 01 purchase issued by the supplier, paid in two instalments. C140
// lists the first title only and C141 that title's instalment.
TEST_F(First004Test, PaymentTitlesListTheFirstTitleAndItsInstalment)
{
    // The two titles are inserted in reverse, NF9001-2 before NF9001-1, so that the expected first
    // title cannot come from the order of insertion. Each is worth 150 of the purchase's 300, and
    // each has its own due date in vencimentos_nota.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
        "values (94001, 'DUP', 'DUPLICATA'); "
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
        "id_modelo_documento_efd, efd_registroc100, efd_registroc140, efd_registroc141, efd_registroc170, "
        "efd_registroc190) values (9406, 'COMPRA A PRAZO 2011', 1, 1, 1, 1, 1, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, valor_total, total_produtos, base_calculo_icms, valor_icms) values "
        "(940070, 1, 0, 1, 1, '1', 9001, date '2011-09-02', date '2011-09-03', 'A', 9406, 'A', 94001, 'J', 300, 300, "
        "300, 51); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
        "descricao, codigo_natureza_operacao, unidade_medida, quantidade, total_item, cst_icms, base_calculo_icms, "
        "aliquota_icms, valor_icms) values "
        "(9400701, 940070, 1, 'M94002', 94002, 'FEIJAO CARIOCA 1KG', 1102, 'UN', 3, 300, 0, 300, 17, 51); "
        "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, "
        "serie, sequencial_categoria_entrada, id_entidade, data_emissao, data_livro, data_entrada, situacao) values "
        "(940070, 940070, 1, 9001, '1', 9406, 94001, date '2011-09-02', date '2011-09-03', date '2011-09-03', 'A'); "
        "insert into tresk_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, "
        "sequencial_especie_titulo, sequencial_nota_entrada, data_emissao, data_vencimento, valor) values "
        "(94002, 1, 'NF9001-2', 94001, 940070, date '2011-09-02', date '2011-11-02', 150), "
        "(94001, 1, 'NF9001-1', 94001, 940070, date '2011-09-02', date '2011-10-02', 150); "
        "insert into tresk_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento, valor) "
        "values (940070, 94001, date '2011-10-02', 150), (940070, 94002, date '2011-11-02', 150)"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 9, 1);
    o.dataFinal = QDate(2011, 9, 30);
    const QStringList f = gera(o);
    const QStringList doc = trecho(f, QStringLiteral("|C100|0|1|94001|01|00|1|9001|"), {"C100", "C990"});
    // The indexing below reads doc[3], which is valid only with at least four lines; on failure
    // the group itself is printed.
    ASSERT_GE(doc.size(), 4) << doc.join(u'\n').toStdString();
    // The C100 line at index 0 is skipped. C140 names title NF9001-1 with its 150,00, not the
    // 300,00 of the document, and C141 gives that title's due date.
    EXPECT_EQ(doc.mid(1, 2), (QStringList{line({"C140", "1", "00", "DUPLICATA", "NF9001-1", "1", "150,00"}),
                                          line({"C141", "1", "02102011", "150,00"})}));
    // The items follow at once, which shows that the second title added no line of its own.
    EXPECT_EQ(code(doc[3]), QStringLiteral("C170"));
    expectFrame(f);
}

// October 2011: cattle bought from an exempt producer of Mato Grosso and a freight collected in
// Cuiabá give the values per municipality of 1400, and record 0200 lists both items.
TEST_F(First004Test, MatoGrossoValuesPerMunicipalityAndTheirItems)
{
    // Two sources for the same municipality, 5103403: an entry invoice that names it directly with
    // 1000,99, and a freight note without an invoice, whose collection city is given by id in
    // frete_ctrc. The NCM is stored with points, 0102.29.90, to be reduced to digits.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
        "efd_registro0190, efd_registro0200, efd_registro1400) values (9407, 'COMPRA GADO MT 2011', 1, 1, 1, 1); "
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, efd_registro0200, "
        "efd_registro1400) values (9408, 'FRETE GADO MT 2011', 1, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "inscricao_estadual_dest, uf_dest, codigo_municipio_destino, valor_total) values "
        "(940080, 1, 0, 0, 4, '1', 801, date '2011-10-04', date '2011-10-05', 'A', 9407, 'FE', 'ISENTO', 'MT', 5103403, "
        "1000.99); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, ncm, "
        "codigo_natureza_operacao, unidade_medida, quantidade, total_item) values "
        "(9400801, 940080, 1, 'BOI01', 'BOI GORDO', '0102.29.90', 1102, 'UN', 2, 1000.99); "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, "
        "sequencial_categoria_pedido, id_entidade, data_emissao, valor_total, situacao) values "
        "(940081, 1, 705, 'U', 9408, 94001, date '2011-10-07', 250, 'A'); "
        "insert into tresk_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida_frete, id_cidade_coleta, "
        "id_cidade_entrega, codigo_empresa, numero_ctrc, data_emissao) values "
        "(94003, 940081, 17, 1, 1, 705, date '2011-10-07')"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 10, 1);
    o.dataFinal = QDate(2011, 10, 31);
    const QStringList f = gera(o);
    // One line for each item and municipality, with the cents kept. The cattle item BOI01 is
    // called EBOI01 here, and record 0200 must use that same code for the two records to refer to
    // each other.
    EXPECT_EQ(trecho(f, QStringLiteral("|1001|"), {"1990"}),
              (QStringList{line({"1001", "0"}), line({"1400", "EBOI01", "5103403", "1000,99"}),
                           line({"1400", "SERVICO TRANSPORTE", "5103403", "250,00"})}));
    const QStringList itens = linesOf(f, QStringLiteral("0200"));
    // The full record is given so that the converted NCM 01022990 and the type 01 are checked
    // along with the code. On failure all the 0200 lines are printed.
    EXPECT_TRUE(itens.contains(line({"0200", "EBOI01", "BOI GORDO", "", "", "UN", "01", "01022990", "", "", "", "0,00"})))
        << itens.join(u'\n').toStdString();
    // The freight has no item rows, so its service item is supplied by the export itself. It
    // differs from a stored item in its final fields: service code 00 and a plain "0" as rate.
    EXPECT_TRUE(itens.contains(
        line({"0200", "SERVICO TRANSPORTE", "SERVICO TRANSPORTE", "", "", "UN", "09", "", "", "00", "", "0"})))
        << itens.join(u'\n').toStdString();
    expectFrame(f);
}

// November 2011: a cancelled electricity bill keeps its number and date only, and is still
// followed by its items and analytic line.
TEST_F(First004Test, CancelledBillKeepsItsItemsButNoValues)
{
    // The bill is cancelled but still has an item with 80,00 and 13,60 of tax, so the test can see
    // which records drop the values. Note 540 is an ordinary sale in the same month and gives
    // block C a C100 document.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registroc500, efd_registroc510, efd_registroc590) values "
        "(9409, 'ENERGIA 2011', 1, 7, 1, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, valor_total, total_produtos) values "
        "(940090, 1, 1, 0, 7, '1', 901, date '2011-11-03', date '2011-11-03', 'C', 9409, 'A', 94001, 'J', 80, 80), "
        "(940091, 1, 1, 0, 1, '1', 540, date '2011-11-04', date '2011-11-04', 'A', 9401, 'A', 94001, 'J', 10, 10); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
        "descricao, codigo_natureza_operacao, unidade_medida, quantidade, total_item, valor_desconto, cst_icms, "
        "base_calculo_icms, aliquota_icms, valor_icms, base_calculo_icms_st, aliquota_icms_st, valor_icms_st, "
        "valor_pis, valor_cofins) values "
        "(9400901, 940090, 1, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 5102, 'UN', 1, 80, 0, 0, 80, 17, 13.6, 0, 0, 0, 0, 0)"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 11, 1);
    o.dataFinal = QDate(2011, 11, 30);
    const QStringList f = gera(o);
    // The C500 line has 11 given fields and 16 empty ones; date and number are kept, the
    // participant and all amounts are not. C510 and C590 below it are written as for a valid bill,
    // with 80,00 at 17% = 13,60, and C510 still names participant 94001.
    EXPECT_EQ(trecho(f, QStringLiteral("|C500|"), {"C990"}),
              (QStringList{
                  comVazios({"C500", "1", "0", "", "06", "02", "1", "", "", "901", "03112011"}, 16),
                  line({"C510", "1", "ARZ5", "", "1,000", "UN", "80,00", "0,00", "000", "5102", "80,00", "17,00", "13,60",
                        "0,00", "0,00", "0,00", "0", "94001", "0,00", "0,00", ""}),
                  line({"C590", "000", "5102", "17,00", "80,00", "80,00", "13,60", "0,00", "0,00", "0,00", ""}),
              }));
    expectFrame(f);
}

// December 2011: a model 04 exit whose category has every switch of the family: the
// withholdings (first row, plain numbers), the carrier and the items, but no title or ISSQN line.
TEST_F(First004Test, Model04ExitGetsOnlyTheChildrenOfItsModel)
{
    // Category 9410 switches on C120, C140, C141 and C172 too, and none of them may appear. The
    // withholdings are two rows of tributacao_saida: 5% of 200 = 10 under tax type 11, and 1,5% of
    // 200 = 3 under type 5.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registroc100, efd_registroc120, efd_registroc130, efd_registroc140, "
        "efd_registroc141, efd_registroc160, efd_registroc170, efd_registroc172, efd_registroc190) values "
        "(9410, 'VENDA PRODUTOR 2011', 1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, cnpj_cpf_dest, valor_total, total_produtos, placa, uf_placa, quantidade_volumes, "
        "peso_bruto, peso_liquido) values "
        "(940100, 1, 1, 0, 3, '1', 550, date '2011-12-02', date '2011-12-02', 'A', 9410, 'A', 94001, 'J', "
        "'11.222.333/0001-81', 200, 200, 'ABC1234', 'MS', 3, 10.5, 9); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
        "descricao, codigo_natureza_operacao, unidade_medida, quantidade, total_item, cst_icms) values "
        "(9401001, 940100, 1, 'ARZ5', 94001, 'ARROZ TIPO 1 5KG', 5102, 'UN', 8, 200, 0); "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, "
        "sequencial_categoria_pedido, id_entidade, data_emissao, situacao) values "
        "(940100, 940100, 1, 550, '1', 9410, 94001, date '2011-12-02', 'A'); "
        "insert into tresk_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, aliquota, base_calculo, imposto_debitado) values "
        "(94002, 940100, 11, 1, 5, 200, 10), (94003, 940100, 5, 1, 1.5, 200, 3)"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 12, 1);
    o.dataFinal = QDate(2011, 12, 31);
    const QStringList f = gera(o);
    QStringList codigos;
    const QStringList doc = trecho(f, QStringLiteral("|C100|1|0|94001|04|00|1|550|"), {"C100", "C990"});
    for (const QString& l : doc)
        codigos << code(l);
    // Comparing only the codes first gives a readable failure when a child is missing or
    // superfluous; the values of two lines follow.
    EXPECT_EQ(codigos, (QStringList{"C100", "C130", "C160", "C170", "C190"}));
    // Protects the indexed accesses below.
    ASSERT_EQ(doc.size(), 5);
    // Both tax rows share this line: base 200 with 10, then base 200 with 3. The numbers have no
    // decimals, unlike those in the C160 line that follows.
    EXPECT_EQ(doc[1], line({"C130", "200", "200", "10", "200", "3", "0", "0"}));
    EXPECT_EQ(doc[2], line({"C160", "94001", "ABC1234", "3", "10,50", "9,00", "MS"}));
    expectFrame(f);
}

// February 2011: NF-e issued in contingency, numbers 100 and 103 with 101 to 102 voided between
// them, and 104 cancelled. Each 1700 sequence lists the voided ranges and cancelled documents
// inside its own numbers only.
TEST_F(First004Test, ContingencySequencesListWhatLiesInsideThem)
{
    // All three notes have forma_emissao 2, which puts them in the contingency control. Numbers
    // 101 and 102 have no invoice and exist only as a voided range.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, forma_emissao, "
        "categoria, origem, id_entidade_dest, tipo_dest, valor_total, total_produtos) values "
        "(940110, 1, 1, 0, 1, '9', 100, date '2011-02-03', date '2011-02-03', 'A', 2, 9401, 'A', 94001, 'J', 10, 10), "
        "(940113, 1, 1, 0, 1, '9', 103, date '2011-02-04', date '2011-02-04', 'A', 2, 9401, 'A', 94001, 'J', 10, 10), "
        "(940114, 1, 1, 0, 1, '9', 104, date '2011-02-05', date '2011-02-05', 'C', 2, 9401, 'A', 94001, 'J', 10, 10); "
        "insert into tresk_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final, "
        "indicador_operacao, data_criacao) values (94002, 1, '9', 101, 102, 1, date '2011-02-10')"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 2, 1);
    o.dataFinal = QDate(2011, 2, 28);
    const QStringList f = gera(o);
    // 100 and 103 form one sequence because the numbers between them are voided; its 1710 lists
    // 101 to 102. The cancelled 104 is a sequence of its own and is named in its own 1710, not in
    // the first one. The group is cut at 9001, so it includes the closing line: opener, two pairs
    // and closer make 6.
    EXPECT_EQ(trecho(f, QStringLiteral("|1001|"), {"9001"}),
              (QStringList{line({"1001", "0"}), line({"1700", "02", "55", "9", "", "100", "103", "0"}),
                           line({"1710", "101", "102"}), line({"1700", "02", "55", "9", "", "104", "104", "0"}),
                           line({"1710", "104", "104"}), line({"1990", "6"})}));
    expectFrame(f);
}

// January 2011: a telephone bill received and a cancelled one issued. The cancelled document
// keeps its date and loses its participant, values and subscriber type, and has no children.
TEST_F(First004Test, CommunicationDocumentsAndTheirCancelledForm)
{
    // Both categories switch on the items and the analytic line of D500. What is absent from the
    // file therefore depends on the document: on being received, or on being cancelled.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
        "id_modelo_documento_efd, efd_registro0450, efd_registrod500, efd_registrod510, efd_registrod590) values "
        "(9412, 'TELEFONIA 2011', 1, 13, 1, 1, 1, 1); "
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registrod500, efd_registrod510, efd_registrod590) values "
        "(9413, 'SERVICO COMUNICACAO 2011', 1, 13, 1, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, valor_total, total_produtos, valor_desconto, base_calculo_icms, valor_icms, "
        "valor_pis, valor_cofins, inf_complementares) values "
        "(940120, 1, 0, 1, 13, 'U', 7001, date '2011-01-10', date '2011-01-12', 'A', 9412, 'A', 94001, 'J', 89.9, 89.9, "
        "0, 89.9, 22.48, 0, 0, 'CONTA JANEIRO'), "
        "(940121, 1, 1, 0, 13, 'U', 7002, date '2011-01-15', date '2011-01-15', 'C', 9413, 'A', 94001, 'J', 50, 50, "
        "0, 50, 12.5, 0, 0, null); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, total_item, cst_icms, base_calculo_icms, aliquota_icms, "
        "valor_icms) values "
        "(9401201, 940120, 1, 'TEL', 'TELEFONIA', 1303, 'UN', 1, 89.9, 0, 89.9, 25, 22.48), "
        "(9401211, 940121, 1, 'TEL', 'TELEFONIA', 5307, 'UN', 1, 50, 0, 50, 25, 12.5)"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 1, 1);
    o.dataFinal = QDate(2011, 1, 31);
    const QStringList f = gera(o);
    // The received bill takes 24 fields, and the cancelled one reaches the same length with ten
    // given and 14 empty ones. Field 20 carries 940120, the code under which the additional
    // information is listed in 0450. The tax is the stored 22,48 on a base of 89,90 at 25%.
    EXPECT_EQ(trecho(f, QStringLiteral("|D500|"), {"D990"}),
              (QStringList{
                  line({"D500", "0", "1", "94001", "22", "00", "U", "", "7001", "10012011", "12012011", "89,90", "0,00",
                        "89,90", "0", "0", "0", "89,90", "22,48", "940120", "0,00", "0,00", "", "1"}),
                  // A received bill has no items of its own, only the analytic line.
                  line({"D590", "000", "1303", "25,00", "89,90", "89,90", "22,48", "0,00", "0,00", "0,00", ""}),
                  comVazios({"D500", "1", "0", "", "22", "02", "U", "", "7002", "15012011"}, 14),
              }));
    // The code here has to equal the one in the D500 line. The issued bill has no text, so one
    // line is the complete list.
    EXPECT_EQ(linesOf(f, QStringLiteral("0450")), QStringList{line({"0450", "940120", "CONTA JANEIRO"})});
    expectFrame(f);
}

// The refusals: each tells its message and stops with no file written.
TEST_F(First004Test, RefusalsStopBeforeTheFile)
{
    // One refusal for each entry: the period, the companies, whether the file name is cleared, and
    // the single message expected. nome appears only in the output of a failed check.
    struct Caso {
        const char* nome;
        QDate inicio, fim;
        QStringList empresas;
        bool semArquivo;
        QString mensagem;
    };
    // The two limits are tested one day outside the year: a start on 31/12/2010 and an end on
    // 01/01/2012, each with the other end of the period inside 2011.
    const QString antes = QStringLiteral("Período não permitido nesta versão. Para datas até 31/12/2010 utilizar a versão anterior");
    const QString depois = QStringLiteral(
        "Período não permitido nesta versão. Para datas maiores de 31/12/2011 utilizar a versão anterior (2.0.3)");
    // The blank at the end belongs to the message; the comparison is exact.
    const QString semConfiguracao = QStringLiteral(
        "Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ");
    // An empty list and a list of blank lines take different paths: the first is refused for lack
    // of a company, the second passes that check and fails at the configuration. In {"1", "98"}
    // the first company is valid, so the refusal must come from looking at each one.
    const Caso casos[] = {
        {"starts 31/12/2010", {2010, 12, 31}, {2011, 1, 30}, {"1"}, false, antes},
        {"ends 01/01/2012", {2011, 12, 1}, {2012, 1, 1}, {"1"}, false, depois},
        {"no company", {2011, 1, 1}, {2011, 1, 31}, {}, false, QStringLiteral("É necessário informar a empresa!")},
        {"company not permitted", {2011, 1, 1}, {2011, 1, 31}, {"1", "98"}, false,
         QStringLiteral("Empresa (98) não cadastrada!")},
        {"no file name", {2011, 1, 1}, {2011, 1, 31}, {"1"}, true,
         QStringLiteral("Por favor especifique o arquivo antes de continuar.")},
        // Blank lines only: key 1 stays empty, so no configuration covers the companies.
        {"blank lines", {2011, 1, 1}, {2011, 1, 31}, {"  ", ""}, false, semConfiguracao},
    };
    for (const Caso& k : casos) {
        // Created inside the loop, so each case starts with an empty record and its text can be
        // compared as the only one.
        dialogs::RecordingService dialogs;
        efd::Opcoes004 o = opcoes();
        o.dataInicial = k.inicio;
        o.dataFinal = k.fim;
        o.empresas = k.empresas;
        if (k.semArquivo)
            o.caminhoArquivo.clear();
        // Makes the later check on the missing file meaningful. The path comes from opcoes() and
        // not from o, because one case has cleared it in o.
        QFile::remove(opcoes().caminhoArquivo);
        efd::Run004 run(fiscal::database(), o);
        bool focou = false;
        // Stands in for the window's reaction: the run calls it when the user should go back to
        // the company field. The flag records whether that happened.
        run.focaEmpresas = [&] { focou = true; };
        // A refusal ends in db::Abort, after its message has been shown, and not in a database
        // error.
        EXPECT_THROW(run.execute(), db::Abort) << k.nome;
        EXPECT_EQ(dialogs.texts(), QStringList{k.mensagem}) << k.nome;
        // The focus goes to the companies only for the two messages about them, recognised by
        // their beginnings. A refused period, a missing file name or a missing configuration must
        // leave it alone.
        EXPECT_EQ(focou, k.mensagem.startsWith(QStringLiteral("Empresa")) || k.mensagem.startsWith(QStringLiteral("É necessário")))
            << k.nome;
        EXPECT_FALSE(QFile::exists(opcoes().caminhoArquivo)) << k.nome;
    }
    // The period itself passes from 01/01/2011 to 31/01/2011; without a configuration for the
    // year the run stops at that check.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.configuracao_exercicio set data_inicio = date '2011-02-01' "
                                         "where id_configuracao_exercicio = 9401"));
    // The configuration now begins on 01/02/2011, so January is inside the permitted year but not
    // covered by it.
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2011, 1, 1);
    o.dataFinal = QDate(2011, 1, 31);
    efd::Run004 run(fiscal::database(), o);
    EXPECT_THROW(run.execute(), db::Abort);
    EXPECT_EQ(dialogs.texts(), QStringList{semConfiguracao});
    EXPECT_FALSE(QFile::exists(o.caminhoArquivo));
    // Gives the shared configuration its original start back; the January test needs it. The
    // checks above are of the EXPECT kind and do not end the test, so a failed one does not
    // prevent this.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.configuracao_exercicio set data_inicio = date '2011-01-01' "
                                         "where id_configuracao_exercicio = 9401"));
}

// The saved inventory follows the inclusion option; each base date keeps its own list, and the
// generation reads the saved list when the items were edited and the option is not the system's.
TEST_F(First004Test, InventoryPreparationFollowsTheInclusionOption)
{
    dialogs::RecordingService dialogs;
    // The base date of 15/03 lies before the stock entries of 20/03 that another test adds, so the
    // system's stock is ARZ5 and M94002 whether or not that test has run.
    const QDate ini(2011, 3, 1), fim(2011, 3, 31), base(2011, 3, 15);
    // A saved list for another base date of the same company and period. It is read again at the
    // end to show that nothing done for 15/03 has touched it.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.inventario_efd (empresa, data_inicial, data_final, data_base, cod_item, descricao, unid, "
        "qtd, vl_unit, vl_item) values ('1', date '2011-03-01', date '2011-03-31', date '2011-03-20', 'X1', 'OUTRA BASE', "
        "'UN', 1, 1, 1)"));
    // Reads the saved list from the table and not through the object, as one string such as
    // "ARZ5=10,M94002=4". trim_scale removes the trailing zeros of the quantity, the "C" collation
    // makes the order independent of the locale, and coalesce turns an empty list into an empty
    // string.
    const auto salvos = [&](const QDate& b) {
        return fiscal::database()
            .selectValue(QStringLiteral("select coalesce(string_agg(cod_item || '=' || trim_scale(qtd)::text, ',' "
                                        "order by cod_item collate \"C\"), '') from tresk_fis.inventario_efd where empresa = '1' "
                                        "and data_inicial = :i and data_final = :f and data_base = :b"),
                         {{QStringLiteral("i"), ini}, {QStringLiteral("f"), fim}, {QStringLiteral("b"), b}})
            .toString();
    };
    efd::Inventario004 inv(fiscal::database(), 1, ini, fim, base);

    // "Último Processamento" with nothing saved: the system's stock is saved and shown.
    inv.processa(efd::Inventario004::UltimoProcessamento, QStringLiteral("15/03/2011"));
    EXPECT_EQ(salvos(base), QStringLiteral("ARZ5=10,M94002=4"));
    // The edit below needs a row to work on, so the test stops here if the list was not loaded.
    ASSERT_EQ(inv.inventarioEFD().recordCount(), 2);

    // A grid edit is stored at once; "Último Processamento" then keeps it.
    db::Query& grade = inv.inventarioEFD();
    // The list is in order of item code, so the first row is ARZ5. The value is set between edit()
    // and post(), and post() is what stores it.
    grade.first();
    grade.edit();
    grade.fieldByName(QStringLiteral("QTD")).setAsString(QStringLiteral("3"));
    grade.post();
    inv.processa(efd::Inventario004::UltimoProcessamento, QStringLiteral("15/03/2011"));
    // The stock still says 10; the 3 shows that the saved list was kept and not loaded again.
    EXPECT_EQ(salvos(base), QStringLiteral("ARZ5=3,M94002=4"));

    // The file with edited items and that option lists the saved quantities.
    efd::Opcoes004 o = opcoes();
    // Three settings work together: block H on, items marked as edited, and an inclusion option
    // other than the system's values. The base date must equal that of the saved list, since each
    // date has its own.
    o.blocoH = true;
    o.editarItens = true;
    o.opcaoInclusao = efd::Inventario004::UltimoProcessamento;
    o.dataBase = base;
    const QStringList f = gera(o);
    const QStringList h010 = linesOf(f, QStringLiteral("H010"));
    ASSERT_EQ(h010.size(), 2);
    // 3,000 is the edited quantity; the stock would have given 10,000.
    EXPECT_EQ(h010[0].section(u'|', 1, 4), QStringLiteral("H010|ARZ5|UN|3,000"));

    // "Valores do Sistema" replaces the edits with the stock; "Vazio" empties the list.
    inv.processa(efd::Inventario004::ValoresDoSistema, QStringLiteral("15/03/2011"));
    // Both quantities are the stock's again, so the edit to 3 is gone.
    EXPECT_EQ(salvos(base), QStringLiteral("ARZ5=10,M94002=4"));
    inv.processa(efd::Inventario004::Vazio, QStringLiteral("15/03/2011"));
    EXPECT_EQ(salvos(base), QString());
    // The object's own query has to be empty as well, not only the table, because a grid shows
    // what the query holds.
    EXPECT_TRUE(inv.inventarioEFD().isEmpty());
    // The list of 20/03 survives both replacing and emptying the one of 15/03.
    EXPECT_EQ(salvos(QDate(2011, 3, 20)), QStringLiteral("X1=1"));

    // The audit text begins with a blank and names company, period, base date and option. It is
    // built from the arguments and the object's own period, and does not depend on the list, which
    // is empty by now.
    EXPECT_EQ(inv.textoAuditoria(efd::Inventario004::Vazio, QStringLiteral("15/03/2011")),
              QStringLiteral(" Empresa: 1 Período: 01/03/2011 a 31/03/2011 Data Base: 15/03/2011 Opção de Inclusão: Vazio"));
    EXPECT_EQ(efd::Inventario004::pergunta(efd::Inventario004::Vazio),
              QStringLiteral("A Opção de Inclusão escolhida irá APAGAR os dados do Último Processamento feito para esta "
                             "Empresa e Período. Deseja Continuar?"));
}

// Opened for a period, the window shows the company, period and file locked; the inventory
// options open and close the editor.
TEST_F(First004Test, WindowOpensLockedAndTogglesTheInventoryEditor)
{
    dialogs::RecordingService dialogs;
    fiscal::TF_ExportacaoEFD203 w;
    bool visto = false;
    // GerenciarExportacaoEFD does not return until the window is closed, so the checks are queued
    // beforehand and run as soon as its event loop starts.
    QTimer::singleShot(0, &w, [&] {
        visto = true;
        // Company 3 comes from the call below and not from the company set for the session, which
        // is 1.
        EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("3"));
        EXPECT_TRUE(w.MemoEmpresa->isReadOnly());
        EXPECT_FALSE(w.Edit_Data_Inicial->isEnabled());
        EXPECT_TRUE(w.Edit1->isReadOnly());
        EXPECT_FALSE(w.SpeedButton2->isEnabled());
        EXPECT_FALSE(w.GroupBox1->isVisible());
        // 835 x 350 as asked, or the layout's minimum where the platform's fonts need more.
        const QSize fechado = w.size();
        EXPECT_EQ(fechado.width(), 835);
        // 621 is the height with the editor open; the closed window must be lower, whatever the
        // fonts ask for.
        EXPECT_LT(fechado.height(), 621);
        EXPECT_EQ(w.nomeArquivoProposto(), QStringLiteral("EFD-03.txt"));
        // Block H off: no base date.
        EXPECT_FALSE(w.dataBase().isValid());
        // setChecked() does not emit clicked(), so the handler is called directly after it. The
        // same pair is used for each check box here.
        w.CheckBox2->setChecked(true);
        w.CheckBox2Click();
        // Switching block H on proposes the end of the period as base date.
        EXPECT_EQ(w.dataBase(), QDate(2011, 3, 31));
        w.CheckBox1->setChecked(true);
        w.CheckBox1Click();
        EXPECT_EQ(w.size(), QSize(835, 621));
        // While the editor is open the export button is locked and the button that processes the
        // inventory is free.
        EXPECT_FALSE(w.B_Imprime->isEnabled());
        EXPECT_TRUE(w.SpeedButton1->isEnabled());
        // Block H off again closes the editor and gives the button back.
        w.CheckBox2->setChecked(false);
        w.CheckBox2Click();
        EXPECT_FALSE(w.CheckBox1->isChecked());
        EXPECT_FALSE(w.GroupBox1->isVisible());
        // The size must be exactly the one measured before the editor was opened, not just a
        // smaller one.
        EXPECT_EQ(w.size(), fechado);
        EXPECT_TRUE(w.B_Imprime->isEnabled());
        EXPECT_FALSE(w.dataBase().isValid());
        // Ends the window's event loop. Without it the call below would never come back.
        w.close();
    });
    w.GerenciarExportacaoEFD(3, QDate(2011, 3, 1), QDate(2011, 3, 31), dir.filePath(QStringLiteral("EFD-03.txt")));
    // If the queued function had not run, none of its checks would have been made and the test
    // would pass for nothing; the flag excludes that.
    EXPECT_TRUE(visto);
}

// A database error in the middle of the file (the freight notes, read by blocks 0 and D): the
// partial file goes and no end message follows; the error reaches the caller.
TEST_F(First004Test, AFailureRemovesThePartialFile)
{
    // Takes the right to read one table from the role the export connects with. The generation has
    // begun by the time it reads that table, which gives an error in the middle of the work.
    fiscaltest::adminExec(QStringLiteral("revoke select on tresk_pec.frete_ctrc from tresk_user"));
    dialogs::RecordingService dialogs;
    const efd::Opcoes004 o = opcoes();
    efd::Run004 run(fiscal::database(), o);
    // Stays empty if the run does not fail, and then differs from the expected state below.
    QString erro;
    try {
        run.execute();
    } catch (const db::Error& e) {
        erro = e.sqlState();
    }
    // Placed after the catch so that the right is given back before any check is made; the other
    // tests need this table.
    fiscaltest::adminExec(QStringLiteral("grant select on tresk_pec.frete_ctrc to tresk_user"));
    EXPECT_EQ(erro, QStringLiteral("42501")); // insufficient privilege, on the freight documents
    EXPECT_FALSE(QFile::exists(o.caminhoArquivo));
    // Neither the offer of the report nor the end message may appear after an error.
    EXPECT_EQ(dialogs.texts(), QStringList{});
}

} // namespace

namespace {

// The ICMS reduction of an exit item: of its list value when it is sold at list price, else of
// its total.
TEST_F(First004Test, ReductionOfAnExitAtListPrice)
{
    dialogs::RecordingService dialogs;
    // The item has quantity 10 and a total of 236, and the reduction is 10%. With a list price of
    // 20 the basis is 10 x 20 = 200 and the reduction 20,00; with a list price of 0 the total
    // counts, and 236 x 10% = 23,60.
    const struct {
        const char* pauta;
        const char* reducao;
    } casos[] = {{"20", "20,00"}, {"0", "23,60"}};
    for (const auto& c : casos) {
        // Adds the list price to the message of a failed check, so that the two rounds can be told
        // apart.
        SCOPED_TRACE(c.pauta);
        fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set aliquota_reducao_icms = 10, "
                                             "valor_unitario_pauta = %1 where id_item_nota = 9400011")
                                  .arg(QLatin1String(c.pauta)));
        const QStringList f = gera(opcoes());
        // The March file has one analytic line for this CST and CFOP, that of the item being
        // changed, so the first match is the right one.
        const auto c190 = std::find_if(f.begin(), f.end(),
                                       [](const QString& l) { return l.startsWith(QLatin1String("|C190|000|5102|")); });
        ASSERT_NE(c190, f.end());
        // Field 10 of C190 is the reduction. The split leaves an empty element before the leading
        // bar, so index 10 is the tenth field. value() gives an empty string where the line is too
        // short.
        EXPECT_EQ(c190->split(u'|').value(10), QLatin1String(c.reducao)) << c190->toStdString();
    }
    // The item belongs to the rows shared by the suite, and the March test expects a reduction of
    // 0,00.
    fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set aliquota_reducao_icms = null, "
                                         "valor_unitario_pauta = null where id_item_nota = 9400011"));
}

} // namespace

// February 2012, the item list alone: the service item of transport notes without items comes only
// from categories that list their items in 0200.
TEST_F(First004Test, TransportServiceItemNeedsTheCategorysItemSwitch)
{
    // Two categories that differ only in the switch for 0200. Note 940130 has no items of its own
    // and starts in the category with the switch off.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registro0200, efd_registrod100, efd_registrod110) values "
        "(9430, 'FRETE SEM ITENS NO 0200 2012', 1, 10, 0, 1, 1), (9431, 'FRETE COM ITENS NO 0200 2012', 1, 10, 1, 1, 1); "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, "
        "sequencial_categoria_pedido, id_entidade, data_emissao, valor_total, situacao) values "
        "(940130, 1, 801, 'U', 9430, 94001, date '2012-02-07', 100, 'A')"));
    dialogs::RecordingService dialogs;
    efd::Opcoes004 o = opcoes();
    o.dataInicial = QDate(2012, 2, 1);
    o.dataFinal = QDate(2012, 2, 29);
    // February 2012 is outside the period that execute() accepts, so the query is opened directly.
    // What a run would prepare has to be done here: key 1 of clausula_in holds the companies of
    // the selection. It is cleared first, since the second call finds the row of the first.
    const auto itens = [&] {
        efd::Run004 run(fiscal::database(), o);
        fiscal::database().exec(QStringLiteral("delete from tresk.clausula_in where chave = 1"));
        fiscal::database().exec(QStringLiteral("insert into tresk.clausula_in (chave, numero) values (1, 1)"));
        QStringList r;
        // The query is reached through run, so its rows are copied into r while run still exists.
        // Column 1 is the item code.
        db::Query& q = run.open(QStringLiteral("Q_Registro0200"));
        for (q.first(); !q.eof(); q.next())
            r << q.field(1).asString();
        return r;
    };
    EXPECT_FALSE(itens().contains(QStringLiteral("SERVICO TRANSPORTE")));
    // Only the category of the note changes. The second call builds its run and opens the query
    // anew, so any difference comes from the switch.
    fiscaltest::adminExec(QStringLiteral("update tresk_mat.nota_saida set sequencial_categoria_pedido = 9431 "
                                         "where sequencial_nota_saida = 940130"));
    EXPECT_TRUE(itens().contains(QStringLiteral("SERVICO TRANSPORTE")));
}

// The inventory editor's item lookup describes a product by its material's name, as the search
// window lists it.
TEST_F(First004Test, InventoryItemTakesTheMaterialsName)
{
    // The material and its product have different texts, "OLEO DE SOJA 900ML" and "OLEO SOJA PET",
    // so the result shows which one was taken.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia) "
        "values (94020, 'OLEO DE SOJA 900ML', 'P', 'UN', 1); "
        "insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, "
        "codigo_unidade_medida) values (94020, 'OLS9', 94020, 'OLEO SOJA PET', 1, 'UN')"));
    dialogs::RecordingService dialogs;
    fiscal::TF_ExportacaoEFD203 w;
    QString descricao;
    // Queued before the window opens, since the call that shows it returns only after close().
    QTimer::singleShot(0, &w, [&] {
        w.CheckBox2->setChecked(true);
        w.CheckBox2Click();
        w.CheckBox1->setChecked(true);
        w.CheckBox1Click();
        // Loads the saved inventory into the editor. Block H and the editor are switched on first,
        // in the order a user would follow.
        w.SpeedButton1Click();
        // If the query was not created, the description stays empty and the check at the end
        // fails, while close() is still reached and the test can finish.
        if (w.Q_InventarioEFD) {
            w.b_AdicionaProdutoClick();
            // Setting the item code is enough: the description is read back straight away, before
            // anything is posted.
            w.Q_InventarioEFD->fieldByName(QStringLiteral("COD_ITEM")).setAsString(QStringLiteral("OLS9"));
            descricao = w.Q_InventarioEFD->fieldByName(QStringLiteral("DESCRICAO")).asString();
            // Drops the new row, so the saved inventory keeps no trace of this item.
            w.Q_InventarioEFD->cancel();
        }
        w.close();
    });
    w.GerenciarExportacaoEFD(3, QDate(2011, 3, 1), QDate(2011, 3, 31), dir.filePath(QStringLiteral("EFD-03.txt")));
    EXPECT_EQ(descricao, QStringLiteral("OLEO DE SOJA 900ML"));
}

// September 2011: documents recorded in an order that differs from their ids and days, items from
// their numbers and voided ranges from their numbers (the month's other documents left aside). The month comes out the same every time,
// whatever the plan: entries, then exits, each by its day in the period and then by id, then the
// voided numbers by series and number; items by number; analytic lines by CST, CFOP and rate.
// Written twice, the second time with the planner kept off sequential scans and hashing.
TEST_F(First004Test, DocumentsComeInAFixedOrder)
{
    // The exits are recorded as 1303, 1301, 1302 and the entries as 1306, 1304, so neither group
    // is in the expected order. 1302 and 1303 share the day 10/09, which leaves the id to decide.
    // The items of 1301 are recorded as 3, 1, 2, and the range 998 to 999 after number 1000.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registroc100, efd_registroc170, efd_registroc190) values "
        "(9451, 'VENDA ORDEM 2011', 1, 1, 1, 1, 1); "
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
        "id_modelo_documento_efd, efd_registroc100, efd_registroc190) values (9452, 'COMPRA ORDEM 2011', 1, 1, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, uf_dest, valor_total) values "
        "(940703, 1, 1, 0, 1, '1', 1303, date '2011-09-10', date '2011-09-10', 'A', 9451, 'A', 94001, 'J', 'MS', 10), "
        "(940706, 1, 0, 1, 1, '1', 1306, date '2011-09-25', date '2011-09-25', 'A', 9452, 'A', 94001, 'J', 'MS', 10), "
        "(940701, 1, 1, 0, 1, '1', 1301, date '2011-09-20', date '2011-09-20', 'A', 9451, 'A', 94001, 'J', 'MS', 30), "
        "(940704, 1, 0, 1, 1, '1', 1304, date '2011-09-04', date '2011-09-04', 'A', 9452, 'A', 94001, 'J', 'MS', 10), "
        "(940702, 1, 1, 0, 1, '1', 1302, date '2011-09-10', date '2011-09-10', 'A', 9451, 'A', 94001, 'J', 'MS', 10); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, base_calculo_icms, "
        "aliquota_icms, valor_icms) values "
        "(9407013, 940701, 3, 'ARZ5', 'ARROZ', 5102, 'UN', 1, 5, 5, '000', 5, 12, 0.6), "
        "(9407011, 940701, 1, 'ARZ5', 'ARROZ', 5405, 'UN', 1, 10, 10, '060', 0, 0, 0), "
        "(9407012, 940701, 2, 'ARZ5', 'ARROZ', 5102, 'UN', 1, 15, 15, '000', 15, 17, 2.55), "
        "(9407031, 940703, 1, 'ARZ5', 'ARROZ', 5102, 'UN', 1, 10, 10, '000', 10, 17, 1.7), "
        "(9407021, 940702, 1, 'ARZ5', 'ARROZ', 5102, 'UN', 1, 10, 10, '000', 10, 17, 1.7), "
        "(9407061, 940706, 1, null, 'ARROZ', 1102, 'UN', 1, 10, 10, '000', 10, 17, 1.7), "
        "(9407041, 940704, 1, null, 'ARROZ', 1102, 'UN', 1, 10, 10, '000', 10, 17, 1.7); "
        "insert into tresk_mat.inutilizacao_nfe (id_inutilizacao_nfe, codigo_empresa, serie, numero_inicial, numero_final, "
        "indicador_operacao, data_criacao) values (94071, 1, '1', 1000, 1000, 1, date '2011-09-10'), "
        "(94072, 1, '1', 998, 999, 1, date '2011-09-11')"));
    // The entries of 04/09 and 25/09 come first although exits lie between them in time. Then 1302
    // and 1303 of 10/09 by id, and 1301 of 20/09. The voided numbers are in numeric order; as
    // text, 1000 would come before 998.
    const QStringList numeros{"1304", "1306", "1302", "1303", "1301", "998", "999", "1000"};
    // the C170 and C190 lines under document 1301
    const QStringList itens{"1|5405", "2|5102", "3|5102"};
    // Rate 12 comes before 17 within the same CST and CFOP, although the item with 12% is the last
    // of the document.
    const QStringList analiticos{"000|5102|12,00", "000|5102|17,00", "060|5405|0,00"};
    for (bool semVarredura : {false, true}) {
        // Created before the file is written, so that the queries of this round are planned under
        // its setting.
        efdtest::SemVarredura planos(semVarredura);
        dialogs::RecordingService dialogs;
        efd::Opcoes004 o = opcoes();
        o.dataInicial = QDate(2011, 9, 1);
        o.dataFinal = QDate(2011, 9, 30);
        const efdtest::OrdemDoBlocoC escritos = efdtest::ordemDoBlocoC(gera(o), QStringLiteral("1301"));
        QStringList documentos;
        // September also holds the purchase of the payment test, and its number is dropped here.
        // The loop keeps the order in which the documents were written.
        for (const QString& d : escritos.documentos)
            if (numeros.contains(d))
                documentos << d;
        // The flag is printed with a failure and tells which of the two rounds went wrong.
        EXPECT_EQ(documentos, numeros) << semVarredura;
        EXPECT_EQ(escritos.itens, itens) << semVarredura;
        EXPECT_EQ(escritos.analiticos, analiticos) << semVarredura;
        // The lines returned by gera() went straight into the analysis, so the file is read once
        // more for the frame.
        expectFrame(readLines(o.caminhoArquivo));
    }
}
