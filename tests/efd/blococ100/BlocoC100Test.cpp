// Block C, the C100 family of the layout-019 file. Two months of company 3 (Dourados/MS):
//  * March 2025, the hand-made demo month (database/demo/030_documentos.sql, 075_observacoes_livro.sql):
//    entries 3101-3104 and 3106, exits 3001-3011; the CT-e 3105 (D100), the electricity bill 3107
//    (C500), the voided number 3006 and the denied NF-e 3007 are no C100 documents;
//  * February 2026, a fixture of this file: model 01 and 04 documents with carriage, titles,
//    withholdings, a fiscal-printer coupon and a delivery place; an import; the poverty fund
//    of an in-state sale; a sale mixing single-phase and ordinary items; a purchase with a rate
//    difference, two observations and a CAT 66 adjustment.
// Every expected line is worked out by hand from those rows.

#include "TestDatabase.h"
#include "efd/current/Run019.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Googletest looks PrintTo up by argument-dependent lookup, so the function has to live in the
// namespace of QString. The two macros open and close that namespace when Qt is built with one and
// expand to nothing otherwise. Without this overload a failed comparison would print a QString as
// a container of QChar elements, which is hard to read against an expected record line.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

using fiscaltest::TestDatabase;

// Builds one expected record from its fields: a bar before the first, between neighbours and after
// the last, so an empty field shows as two bars in a row. The blanks argument appends that many
// empty fields and spares typing them. The cancelled document 3005 gives 9 fields plus 20 blanks,
// the NFC-e 3008 gives 22 plus 7, and both reach the 29 fields of a complete C100 line.
QString line(QStringList fields, int blanks = 0)
{
    // The list was taken by value, so the padding grows this copy and leaves the caller's list as
    // it was.
    for (int i = 0; i < blanks; ++i)
        fields << QString();
    // join() puts bars only between the fields; the outer two are added here because a record also
    // starts and ends with one.
    return u'|' + fields.join(u'|') + u'|';
}

// A C170 line: the fields that differ between the items; the others are those of every item
// here (no ST, no IPI base or rate, no account).
struct Item {
    // The members are filled by position from a brace list, and they are all text, so two swapped
    // values still compile and only show up as a wrong expected line. Values are given in the form
    // the file uses, with a decimal comma, and are copied into the record unchanged. Keep the
    // member order in step with the brace lists in the tests.
    const char* num;
    const char* codItem;
    const char* descr;
    // Five decimals, unlike the money fields: a quantity of 4 is expected as 4,00000.
    const char* qtd;
    const char* unid;
    // Includes the item's share of the freight. Item 1 of document 960001 is stored with a total
    // of 100.00 and freight of 10.00, and its line carries 110,00.
    const char* vlItem;
    // Three digits, padded on the left from the stored number: 0 becomes 000, 60 becomes 060, and
    // the imported item's 100 stays as it is.
    const char* cst;
    // c170() writes this value twice in a row, in fields 11 and 12, so both are expected to be
    // equal for each item.
    const char* cfop;
    const char* bc;
    // Two decimals here, while the PIS and COFINS rates below take four: 17,00 beside 1,6500.
    const char* aliq;
    const char* icms;
    // In these months the entries carry 49 and the exits 53.
    const char* cstIpi;
    // Written for PIS and again for COFINS, so an item whose two codes differ can't be expressed
    // with this struct. Two digits: a stored 1 is expected as 01.
    const char* cstPis;
    // Serves as the base of both PIS and COFINS. It is separate from the ICMS base because they
    // can differ: item 1 of 960001 has 110,00 for ICMS, with the freight, and 100,00 here.
    const char* bcPis;
    const char* aliqPis;
    const char* pis;
    const char* aliqCofins;
    const char* cofins;
    // Blank for an ordinary item. The single-phase item of document 960005 passes 0,00 instead,
    // because there the field is expected as a written zero and not as an empty one. As the only
    // member with a default it stands last, so the other brace lists can leave it out.
    const char* bcSt = "";
};

// Expands an Item to the 38 fields of a C170 line. Two cases don't fit the constants used here.
// The items of 3101 have an IPI base and rate, so the test replaces the stretch from the IPI code
// 49 to the IPI value in the finished line. The item of 3004 has an ST rate and value and is
// spelled out with line(). A change of the constants or their order must be carried over to both
// places.
QString c170(const Item& i)
{
    // Converted once because the record takes the same base twice, for PIS and for COFINS.
    const QString bcPis = QString::fromLatin1(i.bcPis);
    return line({"C170", i.num, i.codItem, i.descr, i.qtd, i.unid, i.vlItem, "0,00", "0", i.cst, i.cfop, i.cfop, i.bc,
                 i.aliq, i.icms, i.bcSt, "", "0,00", "0", i.cstIpi, "", "", "", "0,00", i.cstPis, bcPis, i.aliqPis, "",
                 "", i.pis, i.cstPis, bcPis, i.aliqCofins, "", "", i.cofins, "", "0,00"});
}

// CST, CFOP, rate, operation, base, ICMS; no ST, reduction or IPI.
QString c190(const char* cst, const char* cfop, const char* aliq, const char* opr, const char* bc, const char* icms)
{
    // Only for a group with neither ST nor IPI; the analytic lines of 3101 (IPI 97,00) and 3004
    // (ST 76,50) are written out in full with line(). One line stands for all items of a document
    // that share CST, CFOP and rate, so the amounts are sums: the two items of 3001 give 250.00 +
    // 160.00 = 410,00.
    return line({"C190", cst, cfop, aliq, opr, bc, icms, "0,00", "0,00", "0,00", "0,00", ""});
}

// Reads the finished file back as a list of records without their line ends. The bytes are decoded
// as Latin-1, one byte for each character, so the accented texts of C110, C195 and C197 match the
// expected strings only if the file was written in that encoding.
QStringList linesOf(const QString& path)
{
    // A failed open is reported but doesn't stop the function, since the fatal ASSERT macros can't
    // be used where a value is returned. The read then yields nothing, the line-end check fails
    // too, and the caller gets an empty list to compare.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so the carriage returns stay in the bytes and the
    // check for CRLF at the end means something.
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // Splitting a text that ends with CRLF leaves an empty last element: two records give three
    // parts. Dropping it makes the list index and size agree with the records, which the C990
    // arithmetic in checkCounts() relies on.
    lines.removeLast();
    return lines;
}

// The filter for both the line comparison and the counts. A record type missing from this list is
// invisible to family() and checkCounts(), so a new type of the C100 family has to be added here
// before a test can notice it. Other types of block C, such as those of the C500 family, stay out
// on purpose: the expected lists don't contain them.
const QStringList kFamily{"C100", "C101", "C110", "C113", "C114", "C115", "C116", "C120", "C130",
                          "C140", "C141", "C160", "C170", "C172", "C190", "C191", "C195", "C197"};

// Each record starts with a bar, so section 0 is the empty text before it and section 1 is the
// record type: for |C100|0| this gives C100.
QString recordOf(const QString& l) { return l.section(u'|', 1, 1); }

// The file of one period of company 3, run on its own connection (its scratch keys stay
// readable on it afterwards).
class BlocoC100Test : public ::testing::Test {
protected:
    // Runs once for the whole suite, as the rows carry fixed ids and are shared by all tests. A
    // test that changes one of them must put it back, or the result of the others would depend on
    // the order in which they run.
    static void SetUpTestSuite();

    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        // Googletest builds a new fixture object for each test, so each gets a connection and a
        // temporary directory of its own, and no session setting or scratch key is carried over
        // from the test before.
        conn = TestDatabase::instance().connect();
    }

    // Generates the file of one assessment period and returns its records. The id must be one of
    // the rows inserted by SetUpTestSuite(), and the dates given here are the first and last day
    // of that same row. The company is fixed at 3. On the way each run also checks that the
    // session settings survive, so every test covers that without asking for it.
    QStringList run(int idApuracao, const QDate& d1, const QDate& d2, int leiaute = 19)
    {
        // The layout is part of the name, so runs of one period for layouts 20 and 21 go to
        // separate files. The CNPJ test runs each layout twice in the same directory and reuses
        // the names; its single expected C115 line holds only if a run replaces the earlier
        // contents.
        const QString path = dir.filePath(QStringLiteral("EFD-%1-%2.txt").arg(idApuracao).arg(leiaute));
        // The two settings get known values before the run, so the checks after it don't depend on
        // the server's configuration. The last argument false makes them last for the session;
        // with true they would end with the transaction and there would be nothing left to
        // compare.
        conn->selectValue(QStringLiteral("select set_config('jit', 'on', false)"));
        // 3MB differs from PostgreSQL's default of 4MB, so a run that merely reset the setting to
        // that default, and not to the session's own value, would be caught.
        conn->selectValue(QStringLiteral("select set_config('work_mem', '3MB', false)"));
        efd::Opcoes019 opcoes;
        opcoes.leiaute = leiaute;
        // Works on the test's own connection, which is why the settings checked below and the
        // scratch keys read at the end of FixtureMonthOfComplements can be seen from here.
        efd::Run019(*conn, 3, idApuracao, d1, d2, path, opcoes).execute();
        // The run switches JIT off and raises work_mem for its statements only: the session gets
        // its settings back.
        EXPECT_EQ(conn->selectValue(QStringLiteral("select current_setting('jit')")).toString(), QStringLiteral("on"));
        EXPECT_EQ(conn->selectValue(QStringLiteral("select current_setting('work_mem')")).toString(), QStringLiteral("3MB"));
        return linesOf(path);
    }

    // Looks up the access key of a document of the demo month, whose rows come from the demo
    // scripts, so the expected lines follow the key stored there. The fixture months write their
    // keys as literals instead, since this file inserts them itself.
    QString chave(int idNota)
    {
        return conn->selectValue(QStringLiteral("select chave_acesso from tresk_nfe.nota_fiscal where id_nota_fiscal = :id"),
                                 {{QStringLiteral("id"), idNota}})
            .toString();
    }

    // The lines of the C100 family, in file order.
    static QStringList family(const QStringList& lines)
    {
        // Filtering keeps the order, so comparing the result with an expected list checks the
        // sequence of documents and of the records below each one, as well as their contents.
        QStringList out;
        for (const QString& l : lines)
            if (kFamily.contains(recordOf(l)))
                out << l;
        return out;
    }

    // Block C from C001 to C990 holds what C990 says, and 9900 lists each family record type
    // with a positive count exactly as often as the file has it.
    static void checkCounts(const QStringList& lines, const QMap<QString, int>& expected)
    {
        // indexOf() compares whole lines, so only a C001 that announces data is found. The fatal
        // checks leave checkCounts() alone, not the test that called it; here they keep a missing
        // C001, index -1, from being used as the start of the scan.
        const qsizetype c001 = lines.indexOf(QStringLiteral("|C001|0|"));
        ASSERT_GE(c001, 0) << "block C has data";
        // The scan takes the first C990 after C001. The size is tested before the element is read,
        // so a file without the closing record ends the loop at the end of the list and fails the
        // check below.
        qsizetype c990 = c001;
        while (c990 < lines.size() && recordOf(lines[c990]) != QLatin1String("C990"))
            ++c990;
        ASSERT_LT(c990, lines.size());
        // Both ends count: with C001 at index 40 and C990 at index 44 the block has 44 - 40 + 1 =
        // 5 records. The sum takes in all lines between the two, including those outside the
        // family.
        EXPECT_EQ(lines[c990], QStringLiteral("|C990|%1|").arg(c990 - c001 + 1));

        // Two separate tallies, one of the records that are there and one of what the 9900 lines
        // claim. Comparing each with the expected map tells a wrong record apart from a wrong
        // total.
        QMap<QString, int> inFile, in9900;
        for (const QString& l : lines) {
            if (kFamily.contains(recordOf(l)))
                inFile[recordOf(l)]++;
            // A 9900 line such as |9900|C100|14| splits into five parts, the first and last empty,
            // so the type is part 2 and the count part 3. The size is tested first because shorter
            // records would have no such parts.
            const QStringList f = l.split(u'|');
            // The count is added and not assigned, so a second 9900 line for the same type doubles
            // the number and fails the comparison. A line with count 0 leaves an entry of 0, which
            // the expected map doesn't have, and fails as well.
            if (f.size() == 5 && f[1] == QLatin1String("9900") && kFamily.contains(f[2]))
                in9900[f[2]] += f[3].toInt();
        }
        // Maps are equal only if they have the same keys and values, so a type the test didn't
        // list fails just like a wrong count. That is why the expected maps name each type present
        // and leave the absent ones out.
        EXPECT_EQ(inFile, expected);
        EXPECT_EQ(in9900, expected);
    }

    std::unique_ptr<db::Connection> conn;
    // Removes the directory with the generated files when the fixture object goes away at the end
    // of the test.
    QTemporaryDir dir;
};

// Inserts the assessment periods and then the two fixture months in three calls. Within them a row
// comes before the rows that carry its id: documents before items and book entries, titles before
// the rows that link or pay them, an observation before the adjustment that names it. Keep that
// order when adding rows. Column id_modelo_documento_efd is an internal id, not the model code:
// the expected lines show 3 as model 04, 4 as 55, 5 as 65 and 9 as 59.
void BlocoC100Test::SetUpTestSuite()
{
    // Without a database nothing is inserted.
    if (!TestDatabase::available())
        return;
    // These ids are the ones the tests pass to run(): 9301 for the demo month, 9302 for February
    // and 9303 for April 2026. Row 9302 must exist before the fixture month is inserted, because
    // the CAT 66 adjustment of document 960102 belongs to that period.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final, "
        "  atividade_preponderante, nome_contador, cpf_contador, crc_contador) values "
        "(9301, 3, 'P', 2025, 3, date '2025-03-01', date '2025-03-31', 1, 'ANA CONTADORA', '71520394888', 'MS1234'), "
        "(9302, 3, 'P', 2026, 2, date '2026-02-01', date '2026-02-28', 1, 'ANA CONTADORA', '71520394888', 'MS1234'), "
        "(9303, 3, 'P', 2026, 4, date '2026-04-01', date '2026-04-30', 1, 'ANA CONTADORA', '71520394888', 'MS1234')"));

    // The fixture month.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
        "values (3102, 'Compra para comercialização', 'E', 'EX') on conflict do nothing; "
        "insert into tresk_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
        "values (96, 'DUP', 'Duplicata'); "
        "insert into tresk_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, numero_serie, id_modelo_documento_efd) "
        "values (96001, 3, '001', 'BE091910100011223344', 8); "
        "insert into tresk_fin.local_entrega (sequencial_local_entrega, id_entidade, cep) values (96001, 201, '79002000'); "
        "insert into tresk_ven.pedido (sequencial_pedido, codigo_empresa, id_entidade, data_pedido, situacao, "
        "  sequencial_local_entrega) values (96001, 3, 201, date '2026-02-01', 'F', 96001); "

        // Exits: 960001 model 01 with freight on its first item, 960003 the same series cancelled,
        // 960002 model 04 without carriage data, 960004 poverty fund within the state, 960005
        // a single-phase item beside an ordinary one.
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "  id_modelo_documento_efd, especie, serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, "
        "  situacao, categoria, origem, id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest, "
        "  modalidade_frete, forma_pagamento, valor_total, total_produtos, valor_frete, placa, uf_placa, "
        "  quantidade_volumes, peso_bruto, peso_liquido, informacoes_adicionais_fisco) values "
        "(960001, 3, 1, 0, 1, 'NF', '2', 7001, null, date '2026-02-05', date '2026-02-05', 'A', 1, 'NF', 201, 'J', "
        "  '37.245.619/0001-76', '283671246', 'MS', 1, 1, 190.00, 180.00, 10.00, 'ABC1D23', 'MS', 3, 120.5, 118.25, "
        "  'Entrega no depósito do cliente.'), "
        "(960003, 3, 1, 0, 1, 'NF', '2', 7002, null, date '2026-02-06', date '2026-02-06', 'C', 1, 'NF', 202, 'J', "
        "  '48.356.720/0001-10', '283794623', 'MS', 1, 1, 10.00, 10.00, 0, 'ABC1D23', 'MS', 1, 2, 2, null), "
        "(960002, 3, 1, 0, 3, 'NF', '1', 15, null, date '2026-02-10', date '2026-02-10', 'A', 1, 'NF', 203, 'J', "
        "  '59.467.831/0001-10', '111.632.547.782', 'SP', 9, 1, 100.00, 100.00, 0, null, null, null, null, null, null), "
        "(960004, 3, 1, 0, 4, 'NFE', '1', 7004, '50260227486319000206550010000070041000000011', date '2026-02-12', "
        "  date '2026-02-12', 'A', 1, 'NF', 201, 'J', '37.245.619/0001-76', '283671246', 'MS', 9, 1, 86.00, 86.00, 0, "
        "  null, null, null, null, null, null), "
        "(960005, 3, 1, 0, 4, 'NFE', '1', 7005, '50260227486319000206550010000070051000000017', date '2026-02-13', "
        "  date '2026-02-13', 'A', 1, 'NF', 201, 'J', '37.245.619/0001-76', '283671246', 'MS', 9, 1, 41.00, 41.00, 0, "
        "  null, null, null, null, null, null); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "  codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, valor_desconto, valor_frete, "
        "  cst_icms, base_calculo_icms, aliquota_icms, valor_icms, cst_ipi, valor_ipi, cst_pis, base_calculo_pis, "
        "  aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins, "
        "  valor_combate_pobreza, tributacao_monofasica) values "
        "(9600011, 960001, 1, '10010', 'ARROZ', 5102, 'PC', 4, 25, 100.00, 0, 10.00, 0, 110.00, 17, 18.70, 53, 0, "
        "  1, 100.00, 1.65, 1.65, 1, 100.00, 7.6, 7.60, null, 0), "
        "(9600012, 960001, 2, '10020', 'FEIJAO', 5102, 'PC', 10, 8, 80.00, 0, 0, 0, 80.00, 17, 13.60, 53, 0, "
        "  1, 80.00, 1.65, 1.32, 1, 80.00, 7.6, 6.08, null, 0), "
        "(9600031, 960003, 1, '10050', 'ACUCAR', 5102, 'PC', 1, 10, 10.00, 0, 0, 0, 10.00, 17, 1.70, 53, 0, "
        "  1, 10.00, 1.65, 0.17, 1, 10.00, 7.6, 0.76, null, 0), "
        "(9600021, 960002, 1, '10040', 'CAFE', 6102, 'PC', 5, 20, 100.00, 0, 0, 0, 100.00, 12, 12.00, 53, 0, "
        "  1, 100.00, 1.65, 1.65, 1, 100.00, 7.6, 7.60, null, 0), "
        "(9600041, 960004, 1, '10010', 'ARROZ', 5102, 'PC', 2, 25, 50.00, 0, 0, 0, 50.00, 17, 8.50, 53, 0, "
        "  1, 50.00, 1.65, 0.83, 1, 50.00, 7.6, 3.80, 1.00, 0), "
        "(9600042, 960004, 2, '10080', 'CERVEJA', 5405, 'UN', 12, 3, 36.00, 0, 0, 60, 0, 0, 0, 53, 0, "
        "  1, 36.00, 1.65, 0.59, 1, 36.00, 7.6, 2.74, 0.72, 0), "
        "(9600051, 960005, 1, '10010', 'ARROZ', 5102, 'PC', 1, 25, 25.00, 0, 0, 0, 25.00, 17, 4.25, 53, 0, "
        "  1, 25.00, 1.65, 0.41, 1, 25.00, 7.6, 1.90, null, 0), "
        "(9600052, 960005, 2, '10030', 'OLEO', 5102, 'UN', 2, 8, 16.00, 0, 0, 61, 0, 0, 0, 53, 0, "
        "  1, 16.00, 1.65, 0.26, 1, 16.00, 7.6, 1.22, null, 1); "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, "
        "  sequencial_categoria_pedido, id_entidade, data_emissao, origem, sequencial_pedido, sequencial_pdv, "
        "  numero_cupom_fiscal, data_emissao_cupom_fiscal) values "
        "(960001, 960001, 3, 7001, '2', 1, 201, date '2026-02-05', 'P', 96001, 96001, 123, date '2026-02-05'), "
        "(960003, 960003, 3, 7002, '2', 1, 202, date '2026-02-06', 'M', null, null, null, null), "
        "(960002, 960002, 3, 15, '1', 1, 203, date '2026-02-10', 'M', null, null, null, null), "
        "(960004, 960004, 3, 7004, '1', 1, 201, date '2026-02-12', 'M', null, null, null, null), "
        "(960005, 960005, 3, 7005, '1', 1, 201, date '2026-02-13', 'M', null, null, null, null); "
        // Two items, one tax row of each kind: each counts once.
        "insert into tresk_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, base_calculo, "
        "  imposto_debitado) values (960001, 5, 190.00, 2.85), (960001, 11, 50.00, 2.50); "
        "insert into tresk_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
        "  sequencial_especie_titulo, data_emissao, data_vencimento, valor) values "
        "(96001, 3, '7001-1', 96, date '2026-02-05', date '2026-03-05', 95.00), "
        "(96002, 3, '7001-2', 96, date '2026-02-05', date '2026-04-05', 95.00); "
        "insert into tresk_fin.relacionamento_titulo_receber values (960001, 96001), (960001, 96002); "

        // Entries: 960101 an own import on model 01 whose first title was paid in advance
        // (due before the document), 960102 use and consumption from Paraná.
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "  id_modelo_documento_efd, especie, serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, "
        "  situacao, categoria, origem, id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest, "
        "  modalidade_frete, forma_pagamento, valor_total, total_produtos) values "
        "(960101, 3, 0, 0, 1, 'NF', '1', 300, null, date '2026-02-12', date '2026-02-12', 'A', 1, 'EN', 209, 'E', "
        "  null, null, 'EX', 9, 1, 500.00, 500.00), "
        "(960102, 3, 0, 1, 4, 'NFE', '1', 46000, '41260273456720000130550010000460001000000018', date '2026-02-15', "
        "  date '2026-02-16', 'A', 2, 'EN', 103, 'J', '73.456.720/0001-30', '9041236504', 'PR', 9, 1, 190.00, 190.00); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
        "  descricao, codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, valor_desconto, "
        "  valor_frete, cst_icms, base_calculo_icms, aliquota_icms, valor_icms, cst_ipi, valor_ipi, cst_pis, "
        "  base_calculo_pis, aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins, "
        "  importacao, tipo_di, numero_di, diferencial_aliquota_icms, base_calculo_icms_diferencial, "
        "  aliquota_icms_diferencial, valor_icms_diferencial) values "
        "(9601011, 960101, 1, '10010', null, 'ARROZ', 3102, 'PC', 50, 10, 500.00, 0, 0, 100, 500.00, 17, 85.00, 49, 0, "
        "  50, 500.00, 1.65, 8.25, 50, 500.00, 7.6, 38.00, 1, 0, '2601234567', null, null, null, null), "
        "(9601021, 960102, 1, null, 2002, 'DETERGENTE', 2556, 'GL', 10, 19, 190.00, 0, 0, 0, 190.00, 12, 22.80, 49, 0, "
        "  98, 0, 0, 0, 98, 0, 0, 0, 0, null, null, 5, 190.00, 5, 9.50); "
        "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, "
        "  serie, sequencial_categoria_entrada, id_entidade, data_emissao, data_livro) values "
        "(960101, 960101, 3, 300, '1', 1, 209, date '2026-02-12', date '2026-02-12'), "
        "(960102, 960102, 3, 46000, '1', 2, 103, date '2026-02-15', date '2026-02-16'); "
        "insert into tresk_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, "
        "  sequencial_especie_titulo, sequencial_nota_entrada, data_emissao, data_vencimento, valor) values "
        "(96101, 3, '300-1', 96, 960101, date '2026-01-20', date '2026-02-01', 260.00), "
        "(96102, 3, '300-2', 96, 960101, date '2026-02-12', date '2026-03-12', 250.00); "
        "insert into tresk_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento, "
        "  valor) values (960101, 96101, date '2026-02-01', 250.00), (960101, 96102, date '2026-03-12', 250.00); "
        "insert into tresk_fin.adiantamento_fornecedor (sequencial_adiantamento, sequencial_titulo_pagar, "
        "  data_adiantamento, valor) values (96101, 96101, date '2026-01-20', 260.00); "
        "insert into tresk_fis.observacao_livro (id_observacao_livro, id_nota_fiscal, descricao) values "
        "(960122, 960102, 'Material destinado ao setor de limpeza.'), "
        "(960121, 960102, 'Dif. Aliquota no vr de R$ 9,50 referente a NF 46000.'), "
        "(960123, 960102, 'Estorno de crédito - Portaria CAT 66/2018.'); "
        "insert into tresk_nfe.nota_fiscal_ajuste (id_nota_fiscal, id_apuracao_icms, id_observacao_livro, tipo_ajuste, "
        "  cod_ajuste, decricao, base_calculo_icms, aliquota_icms, valor_icms, outros_valores) values "
        "(960102, 9302, 960123, 'PC', 'MS10000001', 'Estorno de crédito de ICMS', 190.00, 12, 22.80, 0)"));

    // April 2026: the documents a document refers to. 970101 settles a cattle purchase whose
    // producer issued a paper note, an NF-e and a non-fiscal receipt (model 7); 970102
    // complements that settlement; 970001 replaces the NFC-e 970002 issued at the counter;
    // 970003 refers to a CF-e SAT 970004 (outside the books).
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, sat_numero_serie_equipamento, "
        "  id_modelo_documento_efd) values (97001, 3, '002', '900001234', 5); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "  id_modelo_documento_efd, especie, serie, numero_documento, chave_acesso, data_emissao, data_saida_entrada, "
        "  situacao, categoria, origem, id_entidade_dest, uf_dest, modalidade_frete, forma_pagamento, valor_total, "
        "  total_produtos, informacoes_adicionais_fisco) values "
        "(970101, 3, 0, 0, 4, 'NFE', '1', 800, '50260427486319000206550010000008001000000010', date '2026-04-02', "
        "  date '2026-04-02', 'A', 1, 'EN', 302, 'MS', 9, 1, 1000.00, 1000.00, 'Compra de gado conforme acerto 97001.'), "
        "(970102, 3, 0, 0, 4, 'NFE', '1', 801, '50260427486319000206550010000008011000000015', date '2026-04-10', "
        "  date '2026-04-10', 'A', 1, 'EN', 302, 'MS', 9, 1, 50.00, 50.00, 'Complemento do acerto 97001.'), "
        "(970002, 3, 1, 0, 5, 'NFCE', '3', 55, '50260427486319000206650030000000551000000012', date '2026-04-14', "
        "  date '2026-04-14', 'A', 2, 'NF', null, null, 9, 0, 20.00, 20.00, null), "
        "(970001, 3, 1, 0, 4, 'NFE', '1', 7101, '50260427486319000206550010000071011000000016', date '2026-04-15', "
        "  date '2026-04-15', 'A', 1, 'NF', 302, 'MS', 9, 1, 20.00, 20.00, 'Nota emitida em substituição ao cupom.'), "
        "(970003, 3, 1, 0, 4, 'NFE', '1', 7102, '50260427486319000206550010000071021000000011', date '2026-04-16', "
        "  date '2026-04-16', 'A', 1, 'NF', 302, 'MS', 9, 1, 10.00, 10.00, 'Nota referente ao CF-e SAT.'), "
        "(970004, 3, 1, 0, 9, 'CFE', '1', 123456, '35260427486319000206590001234560001234560000', date '2026-04-16', "
        "  date '2026-04-16', 'A', 7, 'NF', null, null, 9, 0, 10.00, 10.00, null); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "  codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, valor_desconto, valor_frete, "
        "  cst_icms, base_calculo_icms, aliquota_icms, valor_icms, cst_ipi, valor_ipi, cst_pis, base_calculo_pis, "
        "  aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins) values "
        "(9701011, 970101, 1, '10010', 'ARROZ', 1102, 'PC', 10, 100, 1000.00, 0, 0, 41, 0, 0, 0, 49, 0, "
        "  98, 0, 0, 0, 98, 0, 0, 0), "
        "(9701021, 970102, 1, '10010', 'ARROZ', 1102, 'PC', 0, 0, 50.00, 0, 0, 41, 0, 0, 0, 49, 0, 98, 0, 0, 0, 98, 0, 0, 0), "
        "(9700021, 970002, 1, '10060', 'BISCOITO', 5102, 'UN', 4, 5, 20.00, 0, 0, 0, 20.00, 17, 3.40, 53, 0, "
        "  98, 0, 0, 0, 98, 0, 0, 0), "
        "(9700011, 970001, 1, '10060', 'BISCOITO', 5102, 'UN', 4, 5, 20.00, 0, 0, 0, 20.00, 17, 3.40, 53, 0, "
        "  98, 0, 0, 0, 98, 0, 0, 0), "
        "(9700031, 970003, 1, '10060', 'BISCOITO', 5102, 'UN', 2, 5, 10.00, 0, 0, 0, 10.00, 17, 1.70, 53, 0, "
        "  98, 0, 0, 0, 98, 0, 0, 0); "
        "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, "
        "  serie, sequencial_categoria_entrada, id_entidade, data_emissao, data_livro) values "
        "(970101, 970101, 3, 800, '1', 1, 302, date '2026-04-02', date '2026-04-02'), "
        "(970102, 970102, 3, 801, '1', 1, 302, date '2026-04-10', date '2026-04-10'); "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, "
        "  sequencial_categoria_pedido, id_entidade, data_emissao, origem, sequencial_pdv, id_nota_fiscal_referencia) "
        "values (970002, 970002, 3, 55, '3', 2, null, date '2026-04-14', 'C', 97001, null), "
        "(970001, 970001, 3, 7101, '1', 1, 302, date '2026-04-15', 'M', 97001, 970002), "
        "(970003, 970003, 3, 7102, '1', 1, 302, date '2026-04-16', 'M', 97001, 970004); "
        "insert into tresk_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_entidade, data_ordem) "
        "values (97001, 3, 302, date '2026-03-30'); "
        "insert into tresk_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, data_acerto) "
        "values (97001, 97001, 970101, date '2026-04-02'); "
        "insert into tresk_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada, tipo_nota, "
        "  categoria_complemento) values (97001, 97001, 970101, 'J', null), (97002, 97001, 970102, 'C', 3); "
        "insert into tresk_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade, "
        "  codigo_natureza_operacao, modelo_documento_fiscal, serie, numero_nota_fiscal_produtor, data_emissao, "
        "  chave_acesso) values "
        "(97001, 97001, 302, 5102, '4', '1', '123', date '2026-03-31', null), "
        "(97002, 97001, 302, 1102, '5', '890', '4567', date '2026-04-01', '50260412345678900012558900000045671000000013'), "
        "(97003, 97001, 302, 5102, '7', '1', '999', date '2026-04-01', null)"));
}

// The demo rows aren't inserted here, so a change to the demo scripts for this month has to be
// followed by a change to the expected lines. Entries come first, then exits. 3106 was issued on
// 20 February but entered on 21 March, and it stands last among the entries, so the expected order
// follows the entry date and not the issue date. C100 totals are sums over the items: for 3101,
// PIS is 24.75 + 7.26 = 32,01 and COFINS 114.00 + 33.44 = 147,44.
TEST_F(BlocoC100Test, HandMadeMonthOfTheDemo)
{
    const QStringList lines = run(9301, QDate(2025, 3, 1), QDate(2025, 3, 31));
    const QStringList expected{
        // 3101: purchase from São Paulo, IPI 5% not credited, both in the document total.
        line({"C100", "0", "1", "101", "55", "00", "1", "88123", chave(3101), "04032025", "06032025", "2037,00", "1",
              "0,00", "0", "2037,00", "0", "0,00", "0", "0,00", "1940,00", "135,80", "0,00", "0,00", "97,00", "32,01",
              "147,44", "0", "0"}),
        c170({"1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "100,00000", "PC", "1500,00", "000", "2102", "1500,00", "7,00",
              "105,00", "49", "50", "1500,00", "1,6500", "24,75", "7,6000", "114,00"})
            .replace(QStringLiteral("|49||||0,00|"), QStringLiteral("|49||1500,00|5,00|75,00|")),
        c170({"2", "10040", "CAFE TORRADO E MOIDO 500G", "40,00000", "PC", "440,00", "000", "2102", "440,00", "7,00",
              "30,80", "49", "50", "440,00", "1,6500", "7,26", "7,6000", "33,44"})
            .replace(QStringLiteral("|49||||0,00|"), QStringLiteral("|49||440,00|5,00|22,00|")),
        line({"C190", "000", "2102", "7,00", "2037,00", "1940,00", "135,80", "0,00", "0,00", "0,00", "97,00", ""}),
        // 3102: use and consumption from Paraná; its observation carries the rate difference.
        line({"C100", "0", "1", "103", "55", "00", "1", "45120", chave(3102), "10032025", "11032025", "500,00", "1",
              "0,00", "0", "500,00", "9", "0,00", "0", "0,00", "500,00", "60,00", "0,00", "0,00", "0,00", "0,00",
              "0,00", "0", "0"}),
        c170({"1", "M2001", "Papel sulfite A4 75 g", "20,00000", "RS", "500,00", "000", "2556", "500,00", "12,00",
              "60,00", "49", "98", "0,00", "0,0000", "0,00", "0,0000", "0,00"}),
        c190("000", "2556", "12,00", "500,00", "500,00", "60,00"),
        line({"C195", "031021", "Dif. Aliquota no vr de R$ 25,00 referente a NF 45120 - material de uso e consumo."}),
        line({"C197", "MS70000001", "", "M2001", "500,00", "5,00", "25,00", "0,00"}),
        // 3103: purchase in the state.
        line({"C100", "0", "1", "108", "55", "00", "1", "7731", chave(3103), "14032025", "17032025", "600,00", "1",
              "0,00", "0", "600,00", "9", "0,00", "0", "0,00", "600,00", "102,00", "0,00", "0,00", "0,00", "9,90",
              "45,60", "0", "0"}),
        c170({"1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "30,00000", "PC", "600,00", "000", "1102", "600,00", "17,00",
              "102,00", "49", "50", "600,00", "1,6500", "9,90", "7,6000", "45,60"}),
        c190("000", "1102", "17,00", "600,00", "600,00", "102,00"),
        // 3104: the customer's return of sale 3001, which it refers to.
        line({"C100", "0", "1", "201", "55", "00", "1", "3377", chave(3104), "18032025", "19032025", "40,00", "1", "0,00",
              "0", "40,00", "9", "0,00", "0", "0,00", "40,00", "6,80", "0,00", "0,00", "0,00", "0,66", "3,04", "0", "0"}),
        line({"C110", "003104", "Devolução referente à NF 501."}),
        line({"C113", "1", "0", "201", "55", "1", "", "501", "03032025", chave(3001)}),
        c170({"1", "10020", "FEIJAO CARIOCA PANTANAL 1KG", "5,00000", "PC", "40,00", "000", "1202", "40,00", "17,00",
              "6,80", "49", "50", "40,00", "1,6500", "0,66", "7,6000", "3,04"}),
        c190("000", "1202", "17,00", "40,00", "40,00", "6,80"),
        // 3106: issued in February, booked late (situation 01).
        line({"C100", "0", "1", "108", "55", "01", "1", "7702", chave(3106), "20022025", "21032025", "350,00", "1",
              "0,00", "0", "350,00", "9", "0,00", "0", "0,00", "350,00", "59,50", "0,00", "0,00", "0,00", "5,78",
              "26,60", "0", "0"}),
        c170({"1", "10050", "ACUCAR CRISTAL 2KG", "50,00000", "PC", "350,00", "000", "1102", "350,00", "17,00", "59,50",
              "49", "50", "350,00", "1,6500", "5,78", "7,6000", "26,60"}),
        c190("000", "1102", "17,00", "350,00", "350,00", "59,50"),

        // 3001: two items of one CST, CFOP and rate: one analytic line.
        line({"C100", "1", "0", "201", "55", "00", "1", "501", chave(3001), "03032025", "03032025", "410,00", "1", "0,00",
              "0", "410,00", "9", "0,00", "0", "0,00", "410,00", "69,70", "0,00", "0,00", "0,00", "6,77", "31,16", "0",
              "0"}),
        line({"C110", "003001", "Pedido 8812 do cliente."}),
        c170({"1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "10,00000", "PC", "250,00", "000", "5102", "250,00", "17,00",
              "42,50", "53", "01", "250,00", "1,6500", "4,13", "7,6000", "19,00"}),
        c170({"2", "10020", "FEIJAO CARIOCA PANTANAL 1KG", "20,00000", "PC", "160,00", "000", "5102", "160,00", "17,00",
              "27,20", "53", "01", "160,00", "1,6500", "2,64", "7,6000", "12,16"}),
        c190("000", "5102", "17,00", "410,00", "410,00", "69,70"),
        // 3002: interstate sale to São Paulo.
        line({"C100", "1", "0", "203", "55", "00", "1", "502", chave(3002), "05032025", "05032025", "1000,00", "1",
              "0,00", "0", "1000,00", "9", "0,00", "0", "0,00", "1000,00", "120,00", "0,00", "0,00", "0,00", "16,50",
              "76,00", "0", "0"}),
        c170({"1", "10040", "CAFE TORRADO E MOIDO 500G", "50,00000", "PC", "1000,00", "000", "6102", "1000,00", "12,00",
              "120,00", "53", "01", "1000,00", "1,6500", "16,50", "7,6000", "76,00"}),
        c190("000", "6102", "12,00", "1000,00", "1000,00", "120,00"),
        // 3003: to a final consumer in Rio de Janeiro: FCP 2% and DIFAL 20% - 12% of 300.00 go
        // to C101, so no C191.
        line({"C100", "1", "0", "304", "55", "00", "1", "503", chave(3003), "07032025", "07032025", "300,00", "1", "0,00",
              "0", "300,00", "9", "0,00", "0", "0,00", "300,00", "36,00", "0,00", "0,00", "0,00", "4,95", "22,80", "0",
              "0"}),
        line({"C101", "6,00", "24,00", "0,00"}),
        c170({"1", "10030", "OLEO DE SOJA 900ML", "10,00000", "UN", "300,00", "000", "6108", "300,00", "12,00", "36,00",
              "53", "01", "300,00", "1,6500", "4,95", "7,6000", "22,80"}),
        c190("000", "6108", "12,00", "300,00", "300,00", "36,00"),
        // 3004: ICMS ST to Paraná, MVA 40%: base 700.00 x 19.5% - 60.00 = 76.50.
        line({"C100", "1", "0", "204", "55", "00", "1", "504", chave(3004), "10032025", "10032025", "576,50", "1", "0,00",
              "0", "500,00", "9", "0,00", "0", "0,00", "500,00", "60,00", "700,00", "76,50", "0,00", "8,25", "38,00",
              "0", "0"}),
        line({"C170", "1", "10070", "REFRIGERANTE COLA 2L", "100,00000", "UN", "500,00", "0,00", "0", "010", "6403",
              "6403", "500,00", "12,00", "60,00", "700,00", "19,50", "76,50", "0", "53", "", "", "", "0,00", "01",
              "500,00", "1,6500", "", "", "8,25", "01", "500,00", "7,6000", "", "", "38,00", "", "0,00"}),
        line({"C190", "010", "6403", "12,00", "576,50", "500,00", "60,00", "700,00", "76,50", "0,00", "0,00", ""}),
        // 3005: cancelled, only the key fields; neither items nor analytic lines.
        line({"C100", "1", "0", "", "55", "02", "1", "505", chave(3005)}, 20),
        // 3006 (voided) and 3007 (denied) are not declared.
        // 3008: NFC-e: no participant, no item lines, no ST, IPI, PIS or COFINS fields.
        line({"C100", "1", "0", "", "65", "00", "1", "91", chave(3008), "14032025", "14032025", "30,00", "0", "0,00", "0",
              "30,00", "9", "0,00", "0", "0,00", "30,00", "5,10"},
             7),
        c190("000", "5102", "17,00", "30,00", "30,00", "5,10"),
        // 3009: return of purchase 3103, which it refers to.
        line({"C100", "1", "0", "108", "55", "00", "1", "509", chave(3009), "20032025", "20032025", "80,00", "1", "0,00",
              "0", "80,00", "9", "0,00", "0", "0,00", "80,00", "13,60", "0,00", "0,00", "0,00", "1,32", "6,08", "0",
              "0"}),
        line({"C110", "003009", "Devolução parcial da NF 7731 por avaria."}),
        line({"C113", "0", "1", "108", "55", "1", "", "7731", "14032025", chave(3103)}),
        c170({"1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "4,00000", "PC", "80,00", "000", "5202", "80,00", "17,00",
              "13,60", "53", "01", "80,00", "1,6500", "1,32", "7,6000", "6,08"}),
        c190("000", "5202", "17,00", "80,00", "80,00", "13,60"),
        // 3010: service under ISS in an NF-e, exempt of ICMS.
        line({"C100", "1", "0", "201", "55", "00", "1", "510", chave(3010), "24032025", "24032025", "450,00", "1", "0,00",
              "0", "450,00", "9", "0,00", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "7,43", "34,20", "0",
              "0"}),
        c170({"1", "90010", "MONTAGEM DE GONDOLAS", "1,00000", "SV", "450,00", "041", "5933", "0,00", "0,00", "0,00",
              "53", "01", "450,00", "1,6500", "7,43", "7,6000", "34,20"}),
        c190("041", "5933", "0,00", "450,00", "0,00", "0,00"),
        // 3011: complementary NF-e of price only: its item has no quantity, so no C170.
        line({"C100", "1", "0", "201", "55", "06", "1", "511", chave(3011), "25032025", "25032025", "50,00", "1", "0,00",
              "0", "50,00", "9", "0,00", "0", "0,00", "50,00", "8,50", "0,00", "0,00", "0,00", "0,83", "3,80", "0",
              "0"}),
        c190("000", "5102", "17,00", "50,00", "50,00", "8,50"),
    };
    // The whole list is compared, so a record that should not be there fails like a missing one.
    // This is what checks that the voided 3006, the denied 3007, the items of the cancelled 3005
    // and a C191 beside the C101 of 3003 stay out.
    EXPECT_EQ(family(lines), expected);
    // The 14 C100 lines are 5 entries and 9 exits, with the cancelled 3005 among them. C170 comes
    // to 6 + 7 = 13, as 3005, the NFC-e 3008 and the price complement 3011 bring no item line.
    // C190 comes to 5 + 8 = 13, as only 3005 has no analytic line.
    checkCounts(lines, {{"C100", 14}, {"C101", 1}, {"C110", 3}, {"C113", 2}, {"C170", 13}, {"C190", 13},
                        {"C195", 1}, {"C197", 1}});
}

// Several rows are chosen so that a plausible shortcut gives a wrong line. The first title of
// 960101 is 260.00 but its due-date row says 250.00, and 250,00 is expected. The observations of
// 960102 are inserted with 960122 before 960121 and expected in id order. The ISS row of 960001
// has base 50.00 and tax 2.50; if its two items multiplied the row, C130 would show 100 and 5. In
// 960004 the fund of 1.00 on the taxed item goes to the first value of C191, the 0.72 of the CST
// 60 item to the third.
TEST_F(BlocoC100Test, FixtureMonthOfComplements)
{
    // The exits are expected as 960001, 960003, 960002: that is the order of their dates (5, 6 and
    // 10 February), which sorting by id would not give.
    const QStringList lines = run(9302, QDate(2026, 2, 1), QDate(2026, 2, 28));
    const QStringList expected{
        // 960101: own import on model 01; its first title was paid in advance before the
        // document and is declared at the due date's value and the document's date.
        line({"C100", "0", "0", "209", "01", "00", "1", "300", "", "12022026", "12022026", "500,00", "1", "0,00", "0",
              "500,00", "9", "0,00", "0", "0,00", "500,00", "85,00", "0,00", "0,00", "0,00", "8,25", "38,00", "0", "0"}),
        line({"C120", "0", "2601234567", "8,25", "38,00", ""}),
        line({"C140", "0", "00", "Duplicata", "300-1", "1", "250,00"}),
        line({"C141", "1", "12022026", "250,00"}),
        c170({"1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "50,00000", "PC", "500,00", "100", "3102", "500,00", "17,00",
              "85,00", "49", "50", "500,00", "1,6500", "8,25", "7,6000", "38,00"}),
        c190("100", "3102", "17,00", "500,00", "500,00", "85,00"),
        // 960102: rate difference 190.00 x 5%; the ordinary adjustments follow the first
        // observation, the CAT 66 adjustment its own observation.
        line({"C100", "0", "1", "103", "55", "00", "1", "46000", "41260273456720000130550010000460001000000018",
              "15022026", "16022026", "190,00", "1", "0,00", "0", "190,00", "9", "0,00", "0", "0,00", "190,00", "22,80",
              "0,00", "0,00", "0,00", "0,00", "0,00", "0", "0"}),
        c170({"1", "M2002", "Detergente neutro galao 5 litros", "10,00000", "GL", "190,00", "000", "2556", "190,00",
              "12,00", "22,80", "49", "98", "0,00", "0,0000", "0,00", "0,0000", "0,00"}),
        c190("000", "2556", "12,00", "190,00", "190,00", "22,80"),
        line({"C195", "960121", "Dif. Aliquota no vr de R$ 9,50 referente a NF 46000."}),
        line({"C197", "MS70000001", "", "M2002", "190,00", "5,00", "9,50", "0,00"}),
        line({"C195", "960122", "Material destinado ao setor de limpeza."}),
        line({"C195", "960123", "Estorno de crédito - Portaria CAT 66/2018."}),
        line({"C197", "MS10000001", "Estorno de crédito de ICMS", "", "190,00", "12,00", "22,80", "0,00"}),

        // 960001: model 01 with every complement: the coupon and the delivery place under the
        // observation, the withheld taxes (each tax row once for the two items), the first
        // title with its instalment, the carriage, and an ISS line under each item.
        line({"C100", "1", "0", "201", "01", "00", "2", "7001", "", "05022026", "05022026", "190,00", "1", "0,00", "0",
              "180,00", "1", "10,00", "0", "0,00", "190,00", "32,30", "0,00", "0,00", "0,00", "2,97", "13,68", "0",
              "0"}),
        line({"C110", "960001", "Entrega no depósito do cliente."}),
        line({"C114", "2D", "BE091910100011223344", "001", "123", "05022026"}),
        line({"C115", "0", "27486319000206", "285196049", "", "5003702", "37245619000176", "283671246", "", "5002704"}),
        line({"C130", "190", "50", "2,5", "190", "2,85", "0", "0"}),
        line({"C140", "0", "00", "Duplicata", "7001-1", "1", "95,00"}),
        line({"C141", "1", "05032026", "95,00"}),
        line({"C160", "201", "ABC1D23", "3", "120,50", "118,25", "MS"}),
        c170({"1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "4,00000", "PC", "110,00", "000", "5102", "110,00", "17,00",
              "18,70", "53", "01", "100,00", "1,6500", "1,65", "7,6000", "7,60"}),
        line({"C172", "0", "0", "0"}),
        c170({"2", "10020", "FEIJAO CARIOCA PANTANAL 1KG", "10,00000", "PC", "80,00", "000", "5102", "80,00", "17,00",
              "13,60", "53", "01", "80,00", "1,6500", "1,32", "7,6000", "6,08"}),
        line({"C172", "0", "0", "0"}),
        c190("000", "5102", "17,00", "190,00", "190,00", "32,30"),
        // 960003: the cancelled model 01: key fields only, and no carriage.
        line({"C100", "1", "0", "", "01", "02", "2", "7002", ""}, 20),
        // 960002: model 04 without plate, volumes or weights.
        line({"C100", "1", "0", "203", "04", "00", "1", "15", "", "10022026", "10022026", "100,00", "1", "0,00", "0",
              "100,00", "9", "0,00", "0", "0,00", "100,00", "12,00", "0,00", "0,00", "0,00", "1,65", "7,60", "0", "0"}),
        line({"C160", "203", "", "0", "", "", ""}),
        c170({"1", "10040", "CAFE TORRADO E MOIDO 500G", "5,00000", "PC", "100,00", "000", "6102", "100,00", "12,00",
              "12,00", "53", "01", "100,00", "1,6500", "1,65", "7,6000", "7,60"}),
        c190("000", "6102", "12,00", "100,00", "100,00", "12,00"),
        // 960004: each analytic line is followed by the poverty fund of its own items.
        line({"C100", "1", "0", "201", "55", "00", "1", "7004", "50260227486319000206550010000070041000000011",
              "12022026", "12022026", "86,00", "1", "0,00", "0", "86,00", "9", "0,00", "0", "0,00", "50,00", "8,50",
              "0,00", "0,00", "0,00", "1,42", "6,54", "0", "0"}),
        c170({"1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "2,00000", "PC", "50,00", "000", "5102", "50,00", "17,00", "8,50",
              "53", "01", "50,00", "1,6500", "0,83", "7,6000", "3,80"}),
        c170({"2", "10080", "CERVEJA PILSEN LATA 350ML", "12,00000", "UN", "36,00", "060", "5405", "0,00", "0,00", "0,00",
              "53", "01", "36,00", "1,6500", "0,59", "7,6000", "2,74"}),
        c190("000", "5102", "17,00", "50,00", "50,00", "8,50"),
        line({"C191", "1,00", "0,00", "0,00"}),
        c190("060", "5405", "0,00", "36,00", "0,00", "0,00"),
        line({"C191", "0,00", "0,00", "0,72"}),
        // 960005: one document line for single-phase and ordinary items alike; the
        // single-phase item's ICMS and ST bases are 0.
        line({"C100", "1", "0", "201", "55", "00", "1", "7005", "50260227486319000206550010000070051000000017",
              "13022026", "13022026", "41,00", "1", "0,00", "0", "41,00", "9", "0,00", "0", "0,00", "25,00", "4,25",
              "0,00", "0,00", "0,00", "0,67", "3,12", "0", "0"}),
        c170({"1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "1,00000", "PC", "25,00", "000", "5102", "25,00", "17,00", "4,25",
              "53", "01", "25,00", "1,6500", "0,41", "7,6000", "1,90"}),
        c170({"2", "10030", "OLEO DE SOJA 900ML", "2,00000", "UN", "16,00", "061", "5102", "0,00", "0,00", "0,00", "53",
              "01", "16,00", "1,6500", "0,26", "7,6000", "1,22", "0,00"}),
        c190("000", "5102", "17,00", "25,00", "25,00", "4,25"),
        c190("061", "5102", "0,00", "16,00", "0,00", "0,00"),
    };
    // Note the different number forms within one document: C130 of 960001 expects 2,5 and 190
    // without padding, while C140 and C160 expect two decimals, as in 95,00 and 120,50. The
    // comparison is on text, so equal amounts in another form fail.
    EXPECT_EQ(family(lines), expected);
    // The 7 C100 lines are 2 entries and 5 exits. C140 and C141 stand at 2 although four titles
    // exist, because 960101 and 960001 each declare only their first. C190 is 8: two each for
    // 960004 and 960005, whose items differ in CST, one for each other document and none for the
    // cancelled 960003.
    checkCounts(lines, {{"C100", 7}, {"C110", 1}, {"C114", 1}, {"C115", 1}, {"C120", 1}, {"C130", 1}, {"C140", 2},
                        {"C141", 2}, {"C160", 2}, {"C170", 9}, {"C172", 2}, {"C190", 8}, {"C191", 2}, {"C195", 3},
                        {"C197", 2}});

    // The pre-pass put the participants of the carriage lines in the 0150 list; the cancelled
    // model 01 document has no carriage line and its customer comes in through no C160.
    const db::Result keys = conn->exec(QStringLiteral(
        "select numero from tresk.clausula_in where chave = 13 and numero in (201, 202, 203) group by numero order by 1"));
    // Stops the test if the number of keys is wrong, since the lines below index the rows.
    // Grouping in the query folds repeated keys, so it doesn't matter how often a participant was
    // noted. Customer 202 belongs to the cancelled 960003 and must not be among them.
    ASSERT_EQ(keys.rows(), 2);
    // Compared as numbers, so the way the database prints the column, with or without decimals,
    // has no effect.
    EXPECT_EQ(keys.text(0, 0).toDouble(), 201.0);
    EXPECT_EQ(keys.text(1, 0).toDouble(), 203.0);
}

// Record C115 of 020 and 021: the collecting company's CNPJ (field 03) and the delivery place's
// (field 07) with letters whole and in upper case, as record 0000 writes a CNPJ. A delivery CNPJ
// typed with a wrong check digit is no CNPJ: its field is left blank, not written as its digits.
TEST_F(BlocoC100Test, CollectionAndDeliveryCnpjsWithLettersIn020And021)
{
    // Puts both changed rows back when the test's scope ends, also when it is left early by a
    // failed assertion or an exception. FixtureMonthOfComplements expects the original numbers in
    // its own C115 line and would otherwise pass or fail depending on which test ran first.
    struct Restaura {
        ~Restaura()
        {
            fiscaltest::adminExec(QStringLiteral(
                "update tresk_fis.empresa set cgc = '27486319000206' where codigo_empresa = 3;"
                "update tresk_nfe.nota_fiscal set cnpj_cpf_dest = '37.245.619/0001-76' where id_nota_fiscal = 960001"));
        }
    };
    // Stored with punctuation and lower-case letters on purpose; the expected field is the bare
    // upper-case form 12ABC34501DE35.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set cgc = '12.abc.345/01de-35' where codigo_empresa = 3"));
    // It needs a name: an unnamed temporary would be destroyed at the end of this statement and
    // undo the update before the first run.
    const Restaura restaura;
    // Each pair holds the delivery CNPJ as typed and the field expected from it. The two numbers
    // differ only in case and in the last check digit, 02 against 03, so the blank in the second
    // case can only come from the check digit.
    for (const auto& [entrega, campo] : {std::pair{"ab.12c.d34/ef56-02", "AB12CD34EF5602"},
                                         std::pair{"AB.12C.D34/EF56-03", ""}}) {
        fiscaltest::adminExec(
            QStringLiteral("update tresk_nfe.nota_fiscal set cnpj_cpf_dest = '%1' where id_nota_fiscal = 960001")
                .arg(QLatin1String(entrega)));
        // Both layouts must give the same line, so one expected value serves the four runs: two
        // delivery numbers by two layouts. The trace adds the layout and the number to a failure
        // message, which would otherwise not tell the runs apart.
        for (int leiaute : {20, 21}) {
            SCOPED_TRACE(testing::Message() << "layout " << leiaute << ", delivery " << entrega);
            QStringList c115;
            // The bar after the type is part of the prefix, so the whole record type is compared.
            for (const QString& l : run(9302, QDate(2026, 2, 1), QDate(2026, 2, 28), leiaute))
                if (l.startsWith(QLatin1String("|C115|")))
                    c115 << l;
            // Comparing with a list of one also checks that there is exactly one C115 in the
            // month, the one of 960001. With the wrong check digit only field 07 becomes empty:
            // the state registration and the municipality of the delivery place are still
            // expected, and the number isn't moved to the blank field 09.
            EXPECT_EQ(c115, QStringList{line({"C115", "0", "12ABC34501DE35", "285196049", "", "5003702",
                                              QLatin1String(campo), "283671246", "", "5002704"})});
        }
    }
}

// Covers the ways one document leads to another. 970101 reaches the producer's notes through the
// cattle order of its settlement, and nature 5102 or 1102 gives operation 1 or 0 in C113. 970102
// reaches 970101 through the same settlement. 970001 and 970003 name their document directly and
// share point of sale 97001, which has a SAT serial number; yet only 970003 gets a C116, because
// the model of the referenced document decides, not the equipment.
TEST_F(BlocoC100Test, ReferencedDocumentsAndCoupons)
{
    const QStringList lines = run(9303, QDate(2026, 4, 1), QDate(2026, 4, 30));
    // Needed twice: as the key of 970101 in its own C100 and as the reference in the C113 of its
    // complement 970102, so both lines are held to the same value.
    const QString chaveA = QStringLiteral("50260427486319000206550010000008001000000010");
    const QStringList expected{
        // 970101: the producer's paper note (exit operation, model 4 as "04") and NF-e (entry
        // operation, model 5 as "55" with its key); the model 7 receipt is no document.
        line({"C100", "0", "0", "302", "55", "00", "1", "800", chaveA, "02042026", "02042026", "1000,00", "1", "0,00",
              "0", "1000,00", "9", "0,00", "0", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0",
              "0"}),
        line({"C110", "970101", "Compra de gado conforme acerto 97001."}),
        line({"C113", "1", "1", "302", "04", "1", "", "123", "31032026", ""}),
        line({"C113", "0", "1", "302", "55", "890", "", "4567", "01042026", "50260412345678900012558900000045671000000013"}),
        c170({"1", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "10,00000", "PC", "1000,00", "041", "1102", "0,00", "0,00",
              "0,00", "49", "98", "0,00", "0,0000", "0,00", "0,0000", "0,00"}),
        c190("041", "1102", "0,00", "1000,00", "0,00", "0,00"),
        // 970102: the complement note refers to the note its settlement settles.
        line({"C100", "0", "0", "302", "55", "00", "1", "801", "50260427486319000206550010000008011000000015",
              "10042026", "10042026", "50,00", "1", "0,00", "0", "50,00", "9", "0,00", "0", "0,00", "0,00", "0,00",
              "0,00", "0,00", "0,00", "0,00", "0,00", "0", "0"}),
        line({"C110", "970102", "Complemento do acerto 97001."}),
        line({"C113", "0", "0", "302", "55", "1", "", "800", "02042026", chaveA}),
        c190("041", "1102", "0,00", "50,00", "0,00", "0,00"),
        // 970002: the NFC-e itself.
        line({"C100", "1", "0", "", "65", "00", "3", "55", "50260427486319000206650030000000551000000012", "14042026",
              "14042026", "20,00", "0", "0,00", "0", "20,00", "9", "0,00", "0", "0,00", "20,00", "3,40"},
             7),
        c190("000", "5102", "17,00", "20,00", "20,00", "3,40"),
        // 970001: refers to the NFC-e without its participant; its point of sale is no printer.
        line({"C100", "1", "0", "302", "55", "00", "1", "7101", "50260427486319000206550010000071011000000016",
              "15042026", "15042026", "20,00", "1", "0,00", "0", "20,00", "9", "0,00", "0", "0,00", "20,00", "3,40",
              "0,00", "0,00", "0,00", "0,00", "0,00", "0", "0"}),
        line({"C110", "970001", "Nota emitida em substituição ao cupom."}),
        line({"C113", "1", "0", "", "65", "3", "", "55", "14042026", "50260427486319000206650030000000551000000012"}),
        c170({"1", "10060", "BISCOITO RECHEADO CHOCOLATE 140G", "4,00000", "UN", "20,00", "000", "5102", "20,00",
              "17,00", "3,40", "53", "98", "0,00", "0,0000", "0,00", "0,0000", "0,00"}),
        c190("000", "5102", "17,00", "20,00", "20,00", "3,40"),
        // 970003: the CF-e SAT with the equipment's serial number.
        line({"C100", "1", "0", "302", "55", "00", "1", "7102", "50260427486319000206550010000071021000000011",
              "16042026", "16042026", "10,00", "1", "0,00", "0", "10,00", "9", "0,00", "0", "0,00", "10,00", "1,70",
              "0,00", "0,00", "0,00", "0,00", "0,00", "0", "0"}),
        line({"C110", "970003", "Nota referente ao CF-e SAT."}),
        line({"C116", "59", "900001234", "35260427486319000206590001234560001234560000", "123456", "16042026"}),
        c170({"1", "10060", "BISCOITO RECHEADO CHOCOLATE 140G", "2,00000", "UN", "10,00", "000", "5102", "10,00",
              "17,00", "1,70", "53", "98", "0,00", "0,0000", "0,00", "0,0000", "0,00"}),
        c190("000", "5102", "17,00", "10,00", "10,00", "1,70"),
    };
    // The NFC-e 970002 is expected before 970001, which replaces it, in the order of their dates,
    // 14 and 15 April, though its id is the higher one.
    EXPECT_EQ(family(lines), expected);
    // The month has six documents but 5 C100 lines: the CF-e 970004 appears only as the C116 under
    // 970003. C170 is 3 because 970102 has an item of quantity 0 and 970002 is an NFC-e; both
    // still have their C190, which makes 5. The 4 C113 lines are two for 970101 and one each for
    // 970102 and 970001.
    checkCounts(lines, {{"C100", 5}, {"C110", 4}, {"C113", 4}, {"C116", 1}, {"C170", 3}, {"C190", 5}});
}

} // namespace
