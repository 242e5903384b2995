/*
 * Checks the tax text files of layouts 002 and 003 by running the real export against a PostgreSQL
 * database and comparing the written lines with literal ones. SQL scripts insert documents, stock
 * and apportionments, each scenario in its own month so that one test's rows stay out of another's
 * period. efd::Run002 then writes a file into a temporary directory, or an export window starts
 * the run itself, and the file is read back as lines cut at their bars. A frame check recounts the
 * closing records of the file, while a dialog recorder stands in for the user, collecting messages
 * and supplying answers. Connection, current company and temporary directory belong to one test;
 * the inserted rows outlive it, so tests that change shared rows have to mind the later ones.
 */
#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "../OrdemDoBlocoC.h"
#include "db/Error.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/first/ExportacaoEFD002.h"
#include "efd/first/Run002.h"
#include "grid/DataSetModel.h"
#include "grid/DbGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTimer>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <gtest/gtest.h>

// Stays in the global namespace because gtest finds PrintTo through the namespace of the
// argument's type, and QString lives there. With it a failed comparison shows readable text
// instead of gtest's generic dump of a container.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

using fiscaltest::TestDatabase;

// Builds a record as the file holds it, with a bar before the first field and after the last. An
// empty field leaves two bars side by side, so a trailing "" in the list matters: {"C390", "0,00",
// ""} ends in "||" and is a different line from {"C390", "0,00"}. The expected lines of the two
// layouts often differ by just such a field.
QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

// Gives the file's lines without their terminators, or an empty list when the file can't be
// opened. Callers therefore assert that the list isn't empty before they index it, which also
// tells a run that wrote nothing from one that wrote wrong lines.
QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Reads raw bytes, without text mode, so that Qt doesn't translate the line ends before they
    // are checked below.
    const QByteArray bytes = f.readAll();
    // EXPECT is needed here: the ASSERT macros return without a value and don't compile in a
    // function that returns a list. After a failure the lines are still split and handed back.
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts mean that each line feed has its carriage return. A bare line feed would raise
    // only the second count, and a split at "\r\n" would silently join two records.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    // Decodes one byte per character, so accented text such as the 0400 description "Compra para
    // comercialização" compares equal only if the run wrote it in Latin-1. In UTF-8 each accented
    // letter would come back as two characters.
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // The text ends with a terminator, so the split leaves an empty piece after it: "a\r\nb\r\n"
    // gives "a", "b" and "". Dropping it makes the list size equal the number of records, which
    // the 9999 check depends on.
    l.removeLast();
    return l;
}

// Section 0 is the empty text before the leading bar, so the record code is section 1. The same
// numbering holds wherever a test reads a field: in "|C100|1|0|92001|" section 4 is "92001".
QString code(const QString& l) { return l.section(u'|', 1, 1); }

// Picks the records of one code in file order, so a comparison with a literal list checks order as
// well as content. With no match the list is empty; tests that want one record use value(0) or
// value(1), which then give an empty string and a failed comparison instead of a crash.
QStringList linesOf(const QStringList& file, const QString& c)
{
    QStringList r;
    for (const QString& l : file)
        if (code(l) == c)
            r << l;
    return r;
}

} // namespace

namespace {

// Company 1 (Campo Grande, profile "A") in October 2010: one own model "01" sale with one item,
// one cancelled own electronic invoice, the accountant of the year and an own-ICMS
// apportionment with one debit adjustment.
class First002Test : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so its rows are shared by all of them. The ids
    // start with 92 to stay apart from the base data, and later tests add their own documents in
    // other months, which keeps the October expectations stable.
    static void SetUpTestSuite()
    {
        // gtest calls this before any SetUp, so the database check made there comes too late to
        // protect the inserts. Without a database the function has to leave by itself.
        if (!TestDatabase::available())
            return;
        // The categories' efd_registro switches decide which records a document gets: 920005 and
        // 920006 have the same model id 7, but category 9205 switches on C500 and 9206 switches on
        // D500. Stored values are deliberately irregular, such as series '1 ' with a blank,
        // doubled blanks in the accountant's name and punctuated registrations, because the
        // layouts treat them differently. Amounts agree with each other: 236 at 17 % gives 40.12,
        // and the apportionment's 40.12 plus the adjustment of 5 gives 45.12.
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.configuracao_exercicio (id_configuracao_exercicio, codigo_empresa, data_inicio, "
            "data_final, contador_nome, contador_cpf, contador_crc, end_escritorio_contabil, num_escritorio_contabil, "
            "bairro_escritorio_contabil, fone_escritorio_contabil, cep_escritorio_contabil, cnpj_escritorio_contabil, "
            "email_escritorio_contabil) values (9201, 1, date '2010-01-01', date '2010-12-31', 'MARIA  DA SILVA ', "
            "'123.456.789-09', 'MS-012345/O-1', 'RUA DOM AQUINO', '100', 'CENTRO', '(67) 3321-0000', '79002070', "
            "'12.345.678/0001-95', 'contab@escritorio.com.br'); "
            "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
            "id_modelo_documento_efd, efd_registro0150, efd_registro0190, efd_registro0200, efd_registro0400, "
            "efd_registroc100, efd_registroc170, efd_registroc190) values "
            "(9201, 'VENDA EFD 2010', 1, 1, 1, 1, 1, 1, 1, 1, 1), (9202, 'VENDA NFE EFD 2010', 1, 4, 1, 1, 1, 1, 1, 1, 1); "
            "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
            "id_modelo_documento_efd, efd_registro0460, efd_registroc300, efd_registroc310, efd_registroc320, "
            "efd_registroc321, efd_registroc350, efd_registroc370, efd_registroc390) values "
            "(9203, 'CUPOM EFD 2010', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1); "
            "update tresk_ven.categoria_pedido set efd_registroc172 = 1 where sequencial_categoria_pedido = 9201; "
            "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
            "id_modelo_documento_efd, efd_registro0150, efd_registro0190, efd_registro0200, efd_registro0400, "
            "efd_registro0450, efd_registro0460, efd_registroc100, efd_registroc110, efd_registroc170, "
            "efd_registroc190) values (9204, 'COMPRA EFD 2010', 1, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1); "
            "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
            "id_modelo_documento_efd, efd_registroc500, efd_registroc590) values (9205, 'ENERGIA EFD 2010', 1, 7, 1, 1); "
            "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
            "id_modelo_documento_efd, efd_registrod500, efd_registrod590) values (9206, 'TELEFONE EFD 2010', 1, 7, 1, 1); "
            "insert into tresk_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, endereco, "
            "numero, bairro, id_pais) values (92001, 'MERCADO BOA VISTA LTDA', 'J', '11.222.333/0001-81', '28.123.456-7', "
            "'MS', '79002070', 'RUA 14 DE JULHO', '50', 'CENTRO', 1); "
            "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_ncm, "
            "codigo_familia) values (92001, 'ARROZ TIPO 1 5KG', 'P', 'UN', '10063021', 1), "
            "(92002, 'FEIJAO CARIOCA 1KG', 'M', 'UN', '07133399', 1); "
            "insert into tresk_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) "
            "values (9201, 1, 'DEPOSITO 2010'); "
            "insert into tresk_mat.movimento_estoque (codigo_almoxarifado, codigo_material, data_movimento, origem, "
            "quantidade, valor) values (1, 92001, date '2010-09-30', 'I', 10, 180), "
            "(9201, 92001, date '2010-09-30', 'I', 5, 90), (1, 92002, date '2010-09-30', 'I', 4, 30); "
            "insert into tresk_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, principal, "
            "codigo_unidade_medida) values (92001, 'ARZ5', 92001, 'ARROZ TIPO 1 5KG', 1, 'UN'); "
            "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
            "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, "
            "origem, id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest, forma_pagamento, "
            "modalidade_frete, valor_total, total_produtos, valor_desconto, valor_frete, despesas_acessorias, "
            "base_calculo_icms, valor_icms, base_calculo_icms_st, valor_icms_st, valor_ipi, valor_pis, valor_cofins) values "
            "(920001, 1, 1, 0, 1, '1 ', 501, date '2010-10-05', date '2010-10-06', 'A', 9201, 'A', 92001, 'J', "
            "'11.222.333/0001-81', '28.123.456-7', 'MS', 0, 0, 236, 236, 0, 0, 0, 236, 40.12, 0, 0, 0, 0, 0), "
            "(920002, 1, 1, 0, 4, '1', 502, date '2010-10-07', date '2010-10-07', 'C', 9202, 'A', 92001, 'J', "
            "'11.222.333/0001-81', '28.123.456-7', 'MS', 0, 0, 50, 50, 0, 0, 0, 50, 8.5, 0, 0, 0, 0, 0), "
            "(920003, 1, 1, 0, 1, 'D1', 601, date '2010-10-08', date '2010-10-08', 'A', 9203, 'A', null, 'F', "
            "null, null, 'MS', 0, 9, 23.6, 23.6, 0, 0, 0, 23.6, 4.01, 0, 0, 0, 0, 0), "
            "(920004, 1, 0, 1, 4, '3', 7001, date '2010-10-02', date '2010-10-04', 'A', 9204, 'A', 92001, 'J', "
            "'11.222.333/0001-81', '28.123.456-7', 'MS', 0, 9, 150, 150, 0, 0, 0, 150, 18, 0, 0, 0, 0, 0), "
            "(920005, 1, 0, 1, 7, 'U', 8001, date '2010-10-10', date '2010-10-10', 'A', 9205, 'A', 92001, 'J', "
            "'11.222.333/0001-81', '28.123.456-7', 'MS', 0, 9, 80, 80, 0, 0, 0, 80, 9.6, 0, 0, 0, 0, 0), "
            "(920006, 1, 0, 1, 7, 'T', 9001, date '2010-10-12', date '2010-10-12', 'A', 9206, 'A', 92001, 'J', "
            "'11.222.333/0001-81', '28.123.456-7', 'MS', 0, 9, 60, 60, 0, 0, 0, 60, 15, 0, 0, 0, 0, 0); "
            "update tresk_nfe.nota_fiscal set inf_complementares = 'FATURA TEL' where id_nota_fiscal = 920006; "
            "update tresk_nfe.nota_fiscal set inf_complementares = 'OBS CUPOM' where id_nota_fiscal = 920003; "
            "update tresk_nfe.nota_fiscal set informacoes_adicionais_fisco = 'DIFERIMENTO DO ICMS', "
            "inf_complementares = 'PEDIDO 55' where id_nota_fiscal = 920004; "
            "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
            "descricao, ncm, codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, "
            "valor_desconto, cst_icms, base_calculo_icms, aliquota_icms, valor_icms, base_calculo_icms_st, "
            "aliquota_icms_st, valor_icms_st, cst_ipi, base_calculo_ipi, aliquota_ipi, valor_ipi, cst_pis, "
            "base_calculo_pis, aliquota_pis, valor_pis, cst_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins) "
            "values (9200011, 920001, 1, 'ARZ5', 92001, 'ARROZ TIPO 1 5KG', '10063021', 5102, 'UN', 10, 23.6, 236, 0, "
            "'000', 236, 17, 40.12, 0, 0, 0, '53', 0, 0, 0, '01', 0, 0, 0, '01', 0, 0, 0), "
            "(9200021, 920002, 1, 'ARZ5', 92001, 'ARROZ TIPO 1 5KG', '10063021', 5102, 'UN', 2, 25, 50, 0, "
            "'000', 50, 17, 8.5, 0, 0, 0, '53', 0, 0, 0, '01', 0, 0, 0, '01', 0, 0, 0), "
            "(9200031, 920003, 1, 'ARZ5', 92001, 'ARROZ TIPO 1 5KG', '10063021', 5102, 'UN', 1, 23.6, 23.6, 0, "
            "'000', 23.6, 17, 4.01, 0, 0, 0, '53', 0, 0, 0, '01', 0, 0, 0, '01', 0, 0, 0), "
            "(9200041, 920004, 1, null, 92002, 'FEIJAO', null, 1102, 'UN', 20, 7.5, 150, 0, "
            "'000', 150, 12, 18, 0, 0, 0, '53', 0, 0, 0, '01', 0, 0, 0, '01', 0, 0, 0), "
            "(9200051, 920005, 1, null, null, 'ENERGIA', null, 1102, 'UN', 1, 80, 80, 0, "
            "'000', 80, 12, 9.6, 0, 0, 0, '53', 0, 0, 0, '01', 0, 0, 0, '01', 0, 0, 0), "
            "(9200061, 920006, 1, null, null, 'TELEFONIA', null, 1102, 'UN', 1, 60, 60, 0, "
            "'000', 60, 25, 15, 0, 0, 0, '53', 0, 0, 0, '01', 0, 0, 0, '01', 0, 0, 0); "
            "insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) "
            "values (92001, 'AJUSTE DE DEBITO TESTE ', 'D', 0); "
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "data_final, valor_saida, valor_entrada, saldo_devedor, imposto_recolher) values "
            "(92001, 1, 'P', 2010, 10, date '2010-10-01', date '2010-10-31', 40.12, 0, 40.12, 45.12); "
            "insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor) values (92001, 92001, 5); "
            // An export of the sale of 920001: invoice, finished order, container and exit note.
            "update tresk_ven.categoria_pedido set efd_registro1105 = 1 where sequencial_categoria_pedido = 9201; "
            "insert into tresk_ven.ordem_venda (id_ordem_venda, codigo_empresa, pais_destino) values (92001, 1, 2); "
            "insert into tresk_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa, numero_re, numero_bl, data_bl, "
            "data_averbacao_sd) values (92001, 92001, 1, '10/1234567-001', 'BL-77', date '2010-10-20', date '2010-10-25'); "
            "insert into tresk_ven.pedido (sequencial_pedido, situacao) values (92001, 'F'), (92002, 'A'); "
            "insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido) values (92001, 92001, 92001); "
            "insert into tresk_ven.invoice (id_invoice, id_ordem_venda, codigo_empresa, data_bl) "
            "values (92002, 92001, 1, date '2010-10-21'); "
            "insert into tresk_ven.container (id_container, id_invoice, sequencial_pedido) values (92002, 92002, 92002); "
            "insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, "
            "sequencial_categoria_pedido, data_emissao, sequencial_pedido) "
            "values (92001, 920001, 1, 501, '1', 9201, date '2010-10-05', 92001)"));
    }
    // Prepares one connection per test. The raw handle has to be passed to DBSync before
    // fiscal::database() is used, and the current company is then set in that session, so every
    // test starts in company 1 whatever the one before selected.
    void SetUp() override
    {
        // Comes first so that nothing below touches a database that isn't there. host is still
        // null at this point, which TearDown relies on.
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
        fiscal::database().exec(QStringLiteral("call pkg_tresk.set_empresa(1)"));
    }
    // gtest calls this even when SetUp stopped early, hence the test on host. The database object
    // is detached before the connection is closed, so that it never holds a handle PQfinish has
    // already freed.
    void TearDown() override
    {
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }

    // Default options for October and company 1, which the tests then alter field by field. The
    // path doesn't depend on the layout, so within one test opcoes(2) and opcoes(3) name the same
    // file; tests use that to find the file again, and a second run writes to the same place.
    efd::Opcoes002 opcoes(int leiaute) const
    {
        efd::Opcoes002 o;
        o.leiaute = leiaute;
        o.empresas = {QStringLiteral("1")};
        o.dataInicial = QDate(2010, 10, 1);
        o.dataFinal = QDate(2010, 10, 31);
        o.dataBase = o.dataFinal;
        o.caminhoArquivo = dir.filePath(QStringLiteral("EFD-10.txt"));
        return o;
    }
    // Runs the export and reads what it left on disk. The Run002 object still exists while the
    // file is read, so execute() must have flushed all its output before it returns. An exception
    // from execute() passes through to the test; the tests that expect db::Abort therefore build
    // their own Run002.
    QStringList gera(const efd::Opcoes002& o)
    {
        efd::Run002 run(fiscal::database(), o);
        run.execute();
        return readLines(o.caminhoArquivo);
    }

    // Null until SetUp has got a connection. The fixture owns it from then on and closes it in
    // TearDown.
    PGconn* host = nullptr;
    // gtest builds a new fixture object for each test, so each gets its own directory, and the
    // files in it vanish with the object. A file left by an earlier test can't be mistaken for the
    // current one.
    QTemporaryDir dir;
};

// Block 9 against the file itself, and every block closed by its line count.
void expectFrame(const QStringList& file)
{
    // Counts the records of each code as they really occur. This is the reference the 9900 lines
    // are held against, so it includes the codes of block 9 itself.
    QHash<QString, int> counts;
    for (const QString& l : file)
        ++counts[code(l)];
    // What the 9900 lines claim: section 2 is the code and section 3 its count. A code declared
    // twice overwrites its entry here, so it shows up through a wrong count or, in the order list
    // below, as an extra element.
    QHash<QString, int> declared;
    int block9 = 0;
    for (const QString& l : file) {
        // Takes in all codes that begin with 9, so the 9999 line after the block's own closing
        // record is counted too. That is the total 9990 has to state.
        if (code(l).startsWith(u'9'))
            ++block9;
        if (code(l) == QLatin1String("9900"))
            declared.insert(l.section(u'|', 2, 2), l.section(u'|', 3, 3).toInt());
    }
    // The sizes catch a declared code that never occurs. The loop below catches the opposite case,
    // since value() gives 0 for a code without a 9900 line and a code in counts occurs at least
    // once.
    EXPECT_EQ(declared.size(), counts.size());
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        EXPECT_EQ(declared.value(it.key()), it.value()) << it.key().toStdString();
    QStringList order;
    for (const QString& l : file)
        if (code(l) == QLatin1String("9900"))
            order << l.section(u'|', 2, 2);
    // The last three 9900 lines are left out and only those before them must be in ascending order
    // of code. A run that adds another 9900 line at the end has to adjust this number.
    QStringList sorted = order.mid(0, order.size() - 3);
    QStringList expected = sorted;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    // Protects the access to the last but one line. In this void helper an ASSERT leaves only the
    // helper; the calling test goes on.
    ASSERT_GE(file.size(), 2);
    EXPECT_EQ(file.at(file.size() - 2), line({"9990", QString::number(block9)}));
    // 9999 states the lines of the whole file, its own included, which is exactly the list size
    // once readLines has dropped the piece after the last terminator.
    EXPECT_EQ(file.last(), line({"9999", QString::number(file.size())}));
    // Index of the line that opened the current block. It moves forward at each opening record and
    // is used when the closing record arrives.
    int start = 0;
    for (int i = 0; i < file.size(); ++i) {
        const QString c = code(file[i]);
        // Block 0 opens with 0000, so 0001, its second line, must not restart the count; the other
        // blocks open with a code ending in 001, such as C001 or 1001.
        if (c == QLatin1String("0000") || (c.endsWith(QLatin1String("001")) && c != QLatin1String("0001")))
            start = i;
        // 9990 is excluded because it also counts the 9999 line that follows it. The distance from
        // 9001 would come out one short, and its own check above already covers it.
        if (c.endsWith(QLatin1String("990")) && c != QLatin1String("9990")) {
            // Both ends count. In the October file 1001, 1100, 1105 and 1990 stand in a row, so
            // the distance of 3 plus 1 gives the "4" that 1990 declares.
            EXPECT_EQ(file[i], line({c, QString::number(i - start + 1)}));
        }
    }
}

// Stands for the run of empty fields after the identification of a cancelled document. C100 has 8
// filled-in positions plus 21 here, which makes the 29 fields of a normal C100, and D100 has 9
// plus 14, which makes 23: the line keeps its full width.
QStringList empties(int n) { return QStringList(n, QString()); }

// Compares three stretches of the file with literal lines: block 0 from the top, block C, and D to
// the start of block 9. Each list ends in or includes its blocks' closing records, so a surplus
// line fails even where it isn't named. The remainder of block 9 is left to expectFrame.
TEST_F(First002Test, Layout003WritesTheMonthFieldByField)
{
    // Must exist before the run starts, because it is what receives the messages. Its list is
    // compared at the end of the test.
    dialogs::RecordingService dialogs;
    const QStringList f = gera(opcoes(3));
    ASSERT_FALSE(f.isEmpty());
    // Registrations, phone and postcode come out with digits only, and the accountant's name with
    // its blanks tidied. Item codes carry a prefix: the sale's product 'ARZ5' becomes PARZ5, while
    // the entry item without a product code is listed by its material as M92002. The codes stand
    // in text order, M before P. 0990 counts its own line, so the 13 records above it give 14.
    const QStringList esperado0{
        line({"0000", "003", "0", "01102010", "31102010", "COMERCIAL PANTANEIRA DE ALIMENTOS LTDA", "27486319000125", "",
              "MS", "283479159", "5002704", "10482736", "", "A", "0"}),
        line({"0001", "0"}),
        line({"0005", "PANTANEIRA ALIMENTOS", "79002070", "AVENIDA AFONSO PENA", "2440", "", "CENTRO", "6733214580",
              "6733214581", "fiscal@pantaneira.com.br"}),
        line({"0100", "MARIA DA SILVA", "12345678909", "MS012345O1", "12345678000195", "79002070", "RUA DOM AQUINO", "100",
              "", "CENTRO", "6733210000", "", "contab@escritorio.com.br", "5002704"}),
        line({"0150", "92001", "MERCADO BOA VISTA LTDA", "01058", "11222333000181", "", "281234567", "5002704", "",
              "RUA 14 DE JULHO", "50", "", "CENTRO"}),
        line({"0190", "UN", "Unidade"}),
        line({"0200", "M92002", "FEIJAO CARIOCA 1KG", "", "", "UN", "07", "07133399", "", "", "", "12,00"}),
        line({"0200", "PARZ5", "ARROZ TIPO 1 5KG", "", "", "UN", "04", "10063021", "", "", "", "17,00"}),
        line({"0400", "1102", "Compra para comercialização"}),
        line({"0400", "5102", "Venda de mercadoria adquirida ou recebida de terceiros"}),
        line({"0450", "920004", "DIFERIMENTO DO ICMS"}),
        line({"0460", "920003", "OBS CUPOM"}),
        line({"0460", "920004", "PEDIDO 55"}),
        line({"0990", "14"}),
    };
    // mid() returns fewer lines when the file is shorter, so a truncated file fails with a
    // readable difference and not with an index error.
    EXPECT_EQ(f.mid(0, esperado0.size()), esperado0);

    // The entry 7001 comes before the exits although its note was inserted later. The cancelled
    // 502 keeps its C100 identification and gets no child records. The consumer sale with series
    // D1 has no C100 at all; it appears once summarised under C300 and once by itself under C350.
    // The "920004" and "920003" at the end of C190, C320 and C390 point to the 0460 texts of block
    // 0. C001 to C990 make 19 lines.
    const QStringList esperadoC{
        line({"C001", "0"}),
        line({"C100", "0", "1", "92001", "55", "00", "3", "7001", "", "02102010", "04102010", "150,00", "0", "0,00", "0",
              "150,00", "9", "0,00", "0", "0,00", "150,00", "18,00", "0,00", "0,00", "", "0,00", "0,00", "0", "0"}),
        line({"C110", "920004", "DIFERIMENTO DO ICMS"}),
        line({"C170", "1", "M92002", "FEIJAO CARIOCA 1KG", "20,00000", "UN", "150,00", "0,00", "1", "000", "1102", "1102",
              "150,00", "12,00", "18,00", "0,00", "0,00", "0,00", "0", "53", "", "0,00", "0,00", "0,00", "01", "0,00",
              "0,00", "0", "0,0000", "0,00", "01", "0,00", "0,00", "0", "0,0000", "0,00", ""}),
        line({"C190", "000", "1102", "12,00", "150,00", "150,00", "18,00", "0,00", "0,00", "0,00", "0,00", "920004"}),
        line({"C100", "1", "0", "92001", "01", "00", "1", "501", "", "05102010", "06102010", "236,00", "0", "0,00", "0",
              "236,00", "1", "0,00", "0", "0,00", "236,00", "40,12", "0,00", "0,00", "", "0,00", "0,00", "0", "0"}),
        line({"C170", "1", "PARZ5", "ARROZ TIPO 1 5KG", "10,00000", "UN", "236,00", "0,00", "1", "000", "5102", "5102",
              "236,00", "17,00", "40,12", "0,00", "0,00", "0,00", "0", "53", "", "0,00", "0,00", "0,00", "01", "0,00",
              "0,00", "0", "0,0000", "0,00", "01", "0,00", "0,00", "0", "0,0000", "0,00", ""}),
        line({"C172", "0", "0", "0"}),
        line({"C190", "000", "5102", "17,00", "236,00", "236,00", "40,12", "0,00", "0,00", "0,00", "0,00", ""}),
        line(QStringList{"C100", "1", "0", "", "55", "02", "1", "502"} + empties(21)),
        line({"C300", "02", "D1", "", "601", "601", "08102010", "23,60", "0,00", "0,00", ""}),
        line({"C320", "000", "5102", "17,00", "23,60", "23,60", "4,01", "0,00", "920003"}),
        line({"C321", "PARZ5", "1,000", "UN", "23,60", "0,00", "23,60", "4,01", "0,00", "0,00"}),
        line({"C350", "D1", "", "601", "08102010", "", "23,60", "23,60", "0,00", "0,00", "0,00", ""}),
        line({"C370", "1", "PARZ5", "1,000", "UN", "23,60", "0,00"}),
        line({"C390", "000", "5102", "17,00", "23,60", "23,60", "4,01", "0,00", "920003"}),
        line({"C500", "0", "1", "92001", "06", "00", "U", "", "", "8001", "10102010", "10102010", "80,00", "0,00", "80,00",
              "0", "0", "0,00", "80,00", "9,60", "0", "0", "", "0,00", "0,00", "", ""}),
        line({"C590", "000", "1102", "12,00", "80,00", "80,00", "9,60", "0,00", "0,00", "0,00", ""}),
        line({"C990", "19"}),
    };
    // Searching for the opening line with "0" also tests that the block has content: an empty
    // block writes "1" there, the search gives -1 and the test stops before using the position.
    const int c = static_cast<int>(f.indexOf(line({"C001", "0"})));
    ASSERT_GE(c, 0);
    EXPECT_EQ(f.mid(c, esperadoC.size()), esperadoC);

    // E110 brings the apportionment's 40,12 plus the adjustment of 5,00 to 45,12, and E111 shows
    // that same adjustment as a plain "5". Block H holds just its two frame lines, since these
    // options don't ask for it. Of the two export invoices only the one whose order has situation
    // 'F' gives an 1100; the other order is at 'A'. 1105 keeps the series as stored, "1 ",
    // although C100 writes "1" for the same note in this layout.
    const QStringList esperadoDaH{
        line({"D001", "0"}),
        line({"D500", "0", "1", "92001", "22", "00", "T", "", "9001", "12102010", "12102010", "60,00", "0,00", "60,00", "0",
              "0", "0", "60,00", "15,00", "", "0,00", "0,00", "", "1"}),
        line({"D590", "000", "1102", "25,00", "60,00", "60,00", "15,00", "0,00", "0,00", "0,00", "920006"}),
        line({"D990", "4"}),
        line({"E001", "0"}),
        line({"E100", "01102010", "31102010"}),
        line({"E110", "40,12", "0,00", "5,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "40,12", "0,00", "45,12",
              "0,00", "0,00"}),
        line({"E111", "MS009999", "AJUSTE DE DEBITO TESTE", "5"}),
        line({"E500", "0", "01102010", "31102010"}),
        line({"E520", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}),
        line({"E990", "7"}),
        line({"H001", "1"}), line({"H990", "2"}),
        line({"1001", "0"}),
        line({"1100", "0", "92001", "20102010", "0", "101234567001", "20102010", "BL-77", "20102010", "25102010", "10",
              "586"}),
        line({"1105", "01", "1 ", "501", "", "05102010", "PARZ5"}),
        line({"1990", "4"}),
        line({"9001", "0"}),
    };
    // D is searched for instead of being taken from the end of block C, so a wrong line count in C
    // doesn't make this comparison fail as well.
    const int d = static_cast<int>(f.indexOf(line({"D001", "0"})));
    ASSERT_GE(d, 0);
    EXPECT_EQ(f.mid(d, esperadoDaH.size()), esperadoDaH);
    expectFrame(f);
    // The run by itself shows nothing when it succeeds. The end message belongs to the window, as
    // the window tests check.
    EXPECT_EQ(dialogs.texts(), QStringList{});
}

// Layout 002 differs in COD_VER, the profile, the series as stored, untrimmed names and C190
// without COD_OBS.
TEST_F(First002Test, Layout002DiffersWhereTheLayoutSays)
{
    dialogs::RecordingService dialogs;
    // Uses the same rows and the same period as the layout 003 test, so each difference below
    // comes from the layout and not from the data.
    const QStringList f = gera(opcoes(2));
    ASSERT_FALSE(f.isEmpty());
    // Apart from the version, only the profile differs from the other layout: "B" here, "A" there.
    EXPECT_EQ(f.first(), line({"0000", "002", "0", "01102010", "31102010", "COMERCIAL PANTANEIRA DE ALIMENTOS LTDA",
                               "27486319000125", "", "MS", "283479159", "5002704", "10482736", "", "B", "0"}));
    // Section 2 is the accountant's name, here exactly as stored with two blanks inside and one at
    // the end. Layout 003 writes the same name with single blanks and no trailing one.
    EXPECT_EQ(linesOf(f, QStringLiteral("0100")).value(0).section(u'|', 2, 2), QStringLiteral("MARIA  DA SILVA "));
    // Index 1 is the sale 501, because the entry 7001 is written first. Section 7 is the series,
    // which keeps its trailing blank in this layout.
    EXPECT_EQ(linesOf(f, QStringLiteral("C100")).value(1).section(u'|', 7, 7), QStringLiteral("1 "));
    // These lines have 11 fields against 12 in layout 003. There the entry's line ends with the
    // observation code 920004 and the sale's with an empty field; here both end after the last
    // amount.
    EXPECT_EQ(linesOf(f, QStringLiteral("C190")),
              (QStringList{line({"C190", "000", "1102", "12,00", "150,00", "150,00", "18,00", "0,00", "0,00", "0,00", "0,00"}),
                           line({"C190", "000", "5102", "17,00", "236,00", "236,00", "40,12", "0,00", "0,00", "0,00", "0,00"})}));
    // C320 still cites the consumer invoice in 0460; C390 has no COD_OBS.
    EXPECT_EQ(linesOf(f, QStringLiteral("0460")), (QStringList{line({"0460", "920003", "OBS CUPOM"}),
                                                            line({"0460", "920004", "PEDIDO 55"})}));
    // The field still stands in the line but is empty, where layout 003 writes 920003. This
    // differs from C190, which loses the field altogether.
    EXPECT_EQ(linesOf(f, QStringLiteral("C390")),
              QStringList{line({"C390", "000", "5102", "17,00", "23,60", "23,60", "4,01", "0,00", ""})});
    // Ends two fields earlier than in layout 003, where two empty ones follow the last amounts.
    EXPECT_EQ(linesOf(f, QStringLiteral("C500")),
              QStringList{line({"C500", "0", "1", "92001", "06", "00", "U", "", "", "8001", "10102010", "10102010", "80,00",
                                "0,00", "80,00", "0", "0", "0,00", "80,00", "9,60", "0", "0", "", "0,00", "0,00"})});
    // One field shorter than in layout 003, where a "1" follows the empty field at the end.
    EXPECT_EQ(linesOf(f, QStringLiteral("D500")),
              QStringList{line({"D500", "0", "1", "92001", "22", "00", "T", "", "9001", "12102010", "12102010", "60,00",
                                "0,00", "60,00", "0", "0", "0", "60,00", "15,00", "", "0,00", "0,00", ""})});
    // The country by its own code (Paraguay's in the Siscomex table).
    EXPECT_EQ(linesOf(f, QStringLiteral("1100")).value(0).section(u'|', 12, 12), QStringLiteral("586"));
    expectFrame(f);
}

// The refusals before the file: each shows its message, aborts, and leaves no file.
TEST_F(First002Test, RefusalsStopBeforeTheFile)
{
    // One refused set of options and the single message it must produce. semArquivo clears the
    // output path; otherwise the one from opcoes() stays.
    struct Caso {
        int leiaute;
        QDate inicio, fim;
        QStringList empresas;
        bool semArquivo;
        QString mensagem;
    };
    // Shared by the two period cases. It is compared in full, so any change of wording in the run
    // has to be repeated here.
    const QString periodo = QStringLiteral("Período não permitido nesta versão. Para datas a partir de 01/01/2011 utilizar "
                                           "a nova versão");
    // The second case starts in an allowed month and only ends past the limit, so the end date is
    // checked too. The fourth has both faults, a period in the following year and no company, and
    // must report the company. In the fifth the first company is valid and the second unknown,
    // which shows that the check goes through the list and names the one it stops at.
    const std::vector<Caso> casos{
        {3, QDate(2011, 1, 1), QDate(2011, 1, 31), {"1"}, false, periodo},
        {3, QDate(2010, 12, 1), QDate(2011, 1, 2), {"1"}, false, periodo},
        {3, QDate(2010, 10, 1), QDate(2010, 10, 31), {}, false, QStringLiteral("É necessário informar a empresa!")},
        {2, QDate(2011, 1, 1), QDate(2011, 1, 31), {}, false, QStringLiteral("É necessário informar a empresa!")},
        {2, QDate(2010, 10, 1), QDate(2010, 10, 31), {"1", "77"}, false, QStringLiteral("Empresa (77) não cadastrada!")},
        {3, QDate(2010, 10, 1), QDate(2010, 10, 31), {"1"}, true,
         QStringLiteral("Por favor especifique o arquivo antes de continuar.")},
        // A memo of empty lines is not an empty memo: it lists no company, so 003 finds no
        // accountant.
        {3, QDate(2010, 10, 1), QDate(2010, 10, 31), {"", ""}, false,
         QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! ")},
    };
    for (const Caso& c : casos) {
        // A new recorder for each case, so that texts() holds the messages of this run alone and
        // the comparison with one element means exactly one message.
        dialogs::RecordingService dialogs;
        efd::Opcoes002 o = opcoes(c.leiaute);
        o.dataInicial = c.inicio;
        o.dataFinal = c.fim;
        o.empresas = c.empresas;
        if (c.semArquivo)
            o.caminhoArquivo.clear();
        efd::Run002 run(fiscal::database(), o);
        // db::Abort is the run's way of stopping after it has shown its own message. Another
        // exception type would fail here, with the expected message printed to tell which case it
        // was.
        EXPECT_THROW(run.execute(), db::Abort) << c.mensagem.toStdString();
        EXPECT_EQ(dialogs.texts(), QStringList{c.mensagem});
        // The path is taken from fresh options because o's own may have been cleared. It is the
        // same file for both layouts, so one check serves all cases.
        EXPECT_FALSE(QFile::exists(opcoes(3).caminhoArquivo)) << c.mensagem.toStdString();
    }
}

// Layout 003 without an accountant for the period stops after creating the file; the file goes
// and no end message is shown. Layout 002 writes block 0 without the accountant's records.
TEST_F(First002Test, WithoutAccountant)
{
    // Company 4 is selected in the session as well as in the options below. The change lasts for
    // this test's connection only; SetUp selects company 1 again for the next.
    fiscal::database().exec(QStringLiteral("call pkg_tresk.set_empresa(4)"));
    {
        // The inner scope ends the recorder together with the layout 003 run, so what is collected
        // is the refusal alone and the second half starts without it.
        dialogs::RecordingService dialogs;
        efd::Opcoes002 o = opcoes(3);
        o.empresas = {QStringLiteral("4")};
        efd::Run002 run(fiscal::database(), o);
        // Run directly and not through gera(), since the abort is the expected result and there is
        // no file to read afterwards.
        EXPECT_THROW(run.execute(), db::Abort);
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano "
                                                              "relativo ao período selecionado! ")});
        // The existence check is what shows the clean-up: a half-written file would still be at
        // this path.
        EXPECT_FALSE(QFile::exists(o.caminhoArquivo));
    }
    efd::Opcoes002 o = opcoes(2);
    o.empresas = {QStringLiteral("4")};
    const QStringList f = gera(o);
    // Four lines are read by index below, so a shorter file has to end the test here.
    ASSERT_GE(f.size(), 4);
    QStringList codigos;
    for (int i = 0; i < 4; ++i)
        codigos << code(f[i]);
    // 0005 is followed at once by 0990. No 0100 appears, and with no documents in the period there
    // are no participants, items or units either, so the block closes with a count of 4.
    EXPECT_EQ(codigos, (QStringList{"0000", "0001", "0005", "0990"}));
    EXPECT_EQ(f[3], line({"0990", "4"}));
    // The company has no documents in October, so the block shrinks to its frame: C001 with "1"
    // instead of "0", and C990 counting just the two lines.
    EXPECT_TRUE(linesOf(f, QStringLiteral("C100")).isEmpty());
    EXPECT_EQ(linesOf(f, QStringLiteral("C001")), QStringList{line({"C001", "1"})});
    EXPECT_EQ(linesOf(f, QStringLiteral("C990")), QStringList{line({"C990", "2"})});
    expectFrame(f);
}

// A window that answers the company search and the save dialog itself.
template <class W> class Janela : public W {
public:
    using W::W;
    // What the company or item search returns. An invalid QVariant, which is also the initial
    // value, plays the part of a cancelled search.
    QVariant resposta;
    // What the save dialog returns. The initial empty string means the user cancelled.
    QString arquivo;

protected:
    // Replaces the search window, which would wait for a user. The arguments are ignored, so the
    // same answer serves the company search and the item search of the inventory list; a test sets
    // resposta just before the click that needs it.
    QVariant pesquisa(const QString&, int, int, int) override { return resposta; }
    // Notes the file name the window suggests before answering, so a test can check both the
    // suggestion and what the window does with the reply.
    QString escolheArquivo(const QString& proposto) override
    {
        propostos << proposto;
        return arquivo;
    }

public:
    // One entry for each time the save dialog was asked for, in order, including those answered
    // with a cancel.
    QStringList propostos;
};

// Opens each window through its entry point for a given period and looks at it from inside. The
// company, the dates and the path have then been decided by the caller, so none of them may be
// editable.
TEST_F(First002Test, WindowOpenedForAPeriodLocksItsFields)
{
    for (int leiaute : {2, 3}) {
        // Both windows are handled through their common base, so one set of checks covers them;
        // only the width at the end depends on the layout.
        std::unique_ptr<fiscal::TF_ExportacaoEFDPrimeira002> w;
        if (leiaute == 2)
            w = std::make_unique<fiscal::TF_ExportacaoEFD202>();
        else
            w = std::make_unique<fiscal::TF_ExportacaoEFD>();
        // Shows that the checks in the timer really ran. Without it a call that returned before
        // the timer fired would pass with nothing examined.
        bool visto = false;
        // Queued before the call that shows the window, because that call returns only after the
        // window is closed. The timer fires in its event loop, does the checks and closes the
        // window. With w.get() as context the callback is dropped if the window dies first, so the
        // captured references aren't used too late.
        QTimer::singleShot(0, w.get(), [&] {
            visto = true;
            EXPECT_EQ(w->MemoEmpresa->toPlainText(), QStringLiteral("1"));
            EXPECT_TRUE(w->MemoEmpresa->isReadOnly());
            EXPECT_TRUE(w->Edit1->isReadOnly());
            EXPECT_FALSE(w->b_empresa->isEnabled());
            EXPECT_FALSE(w->SpeedButton2->isEnabled());
            EXPECT_FALSE(w->Edit_Data_Inicial->isEnabled());
            EXPECT_FALSE(w->Edit_Data_Final->isEnabled());
            EXPECT_EQ(w->Edit1->text(), QStringLiteral("/tmp/EFD-10.txt"));
            EXPECT_EQ(w->Edit_Data_Final->date(), QDate(2010, 10, 31));
            EXPECT_FALSE(w->GroupBox1->isVisible());
            EXPECT_EQ(w->width(), leiaute == 2 ? 681 : 835);
            // Ends the event loop in which the callback runs. If this were left out, the call
            // below would wait for a user and the test would hang.
            w->close();
        });
        // Blocks until the callback has closed the window, so visto can be read straight
        // afterwards.
        w->GerenciarExportacaoEFD(1, QDate(2010, 10, 1), QDate(2010, 10, 31), QStringLiteral("/tmp/EFD-10.txt"));
        EXPECT_TRUE(visto);
    }
}

// The opposite of the locked case: the window opened by itself starts with the current company and
// today's date, and lets the user add companies and choose a path.
TEST_F(First002Test, WindowShownDirectlyProposesTheCurrentCompanyAndCollectsMore)
{
    Janela<fiscal::TF_ExportacaoEFD202> w;
    w.show();
    // Called by hand after show(), since this is the method that fills in the starting values
    // checked next.
    w.FormShow();
    EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("1"));
    EXPECT_EQ(w.Edit_Data_Inicial->date(), QDate::currentDate());
    EXPECT_EQ(w.Edit_Data_Final->date(), QDate::currentDate());
    w.resposta = 4;
    // Two clicks with the same answer add company 4 twice. The memo doesn't filter repeats, and
    // opcoes() passes them on as they stand.
    w.b_empresaClick();
    w.b_empresaClick();
    w.resposta = QVariant();
    w.b_empresaClick(); // cancelled: nothing added
    EXPECT_EQ(w.MemoEmpresa->toPlainText(), QStringLiteral("1\n4\n4"));
    // Shows the way from memo to options: one list entry for each line, in the order they were
    // added.
    EXPECT_EQ(w.opcoes().empresas, (QStringList{"1", "4", "4"}));

    // Only the start date is moved, while the end date stays at today. The suggested name
    // "EFD-03.txt" therefore has to come from the month of the start date.
    w.Edit_Data_Inicial->setDate(QDate(2010, 3, 1));
    w.arquivo = QStringLiteral("/tmp/x.txt");
    w.SpeedButton2Click();
    EXPECT_EQ(w.propostos, QStringList{QStringLiteral("EFD-03.txt")});
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("/tmp/x.txt"));
    w.arquivo.clear();
    w.SpeedButton2Click(); // cancelled: the path stays
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("/tmp/x.txt"));
}

// The block H options: "Gerar Bloco H" unlocks the base date and the item box; the item box
// keeps "&Gerar Arquivo" off until the list is loaded.
TEST_F(First002Test, WindowBlockHOptions)
{
    // Follows the chain of switches: CheckBox2 unlocks the base date and CheckBox1, CheckBox1
    // shows the item list and turns the generate button off, and loading the list turns it on
    // again. Each step is checked in both directions, as a state left behind would let the user
    // start a run without its list.
    fiscal::TF_ExportacaoEFD w;
    w.show();
    w.FormShow();
    // The toolbar offers only the file's generation and the exit.
    EXPECT_FALSE(w.B_Visualiza->isVisible());
    EXPECT_FALSE(w.B_Exportar->isVisible());
    EXPECT_FALSE(w.B_Envia->isVisible());
    EXPECT_TRUE(w.B_Imprime->isVisible());
    EXPECT_TRUE(w.B_Sair->isVisible());
    EXPECT_FALSE(w.cxDateEdit1->isEnabled());
    EXPECT_FALSE(w.CheckBox1->isEnabled());
    // While block H is off, dataBase() gives an invalid date instead of whatever the disabled
    // field shows, so code that uses it has to test validity first.
    EXPECT_FALSE(w.dataBase().isValid());
    // Set before CheckBox2 is clicked, so that the base date found afterwards can be recognised as
    // the end of the period and not today's date.
    w.Edit_Data_Final->setDate(QDate(2010, 10, 31));
    w.CheckBox2->click();
    EXPECT_TRUE(w.cxDateEdit1->isEnabled());
    EXPECT_TRUE(w.CheckBox1->isEnabled());
    EXPECT_EQ(w.dataBase(), QDate(2010, 10, 31));
    // From here the run would need a list that hasn't been loaded, so the generate button goes off
    // while the load button is on. The window also grows to make room for the list.
    w.CheckBox1->click();
    EXPECT_FALSE(w.B_Imprime->isEnabled());
    EXPECT_TRUE(w.SpeedButton1->isEnabled());
    EXPECT_TRUE(w.GroupBox1->isVisible());
    EXPECT_EQ(w.size(), QSize(835, 621));
    // Switching the selection off again must give the button back, since a run without selection
    // needs no list.
    w.CheckBox1->click();
    EXPECT_TRUE(w.B_Imprime->isEnabled());
    EXPECT_FALSE(w.GroupBox1->isVisible());
    // Selects the item box once more so that the next click can show the dependency: switching
    // block H off has to clear this box and free the button, not just disable the box.
    w.CheckBox1->click();
    w.CheckBox2->click(); // off: the item box goes off too
    EXPECT_FALSE(w.CheckBox1->isChecked());
    EXPECT_TRUE(w.B_Imprime->isEnabled());
    EXPECT_FALSE(w.dataBase().isValid());

    // The layout 002 window has its own size and its own list. Here the list is loaded as well,
    // which the first half leaves out.
    fiscal::TF_ExportacaoEFD202 w2;
    w2.show();
    w2.FormShow();
    w2.CheckBox2->click();
    w2.CheckBox1->click();
    EXPECT_EQ(w2.size(), QSize(681, 596));
    EXPECT_FALSE(w2.B_Imprime->isEnabled());
    // Loads the rows for the dates on screen, which are still today's. The button comes back
    // because the list is open; how many rows it has isn't checked.
    w2.SpeedButton1Click();
    EXPECT_TRUE(w2.B_Imprime->isEnabled());
    EXPECT_TRUE(w2.Q_RegistroH005_H010->active());
}

// The window's run: the file and the end message.
TEST_F(First002Test, WindowRunEndsWithTheMessage)
{
    // Exercises the path from the window's fields to the file: dates and path are typed in, the
    // window turns them into options and runs the export. File content is covered elsewhere, so
    // here the first record and the frame are enough.
    dialogs::RecordingService dialogs;
    fiscal::TF_ExportacaoEFD202 w;
    w.show();
    w.FormShow();
    w.Edit_Data_Inicial->setDate(QDate(2010, 10, 1));
    w.Edit_Data_Final->setDate(QDate(2010, 10, 31));
    // Takes only the path from the options so that the file lands in the test's temporary
    // directory; everything else comes from the window.
    w.Edit1->setText(opcoes(2).caminhoArquivo);
    // Calls the handler behind the generate button directly, without going through the button's
    // enabled state.
    w.ExecutaEventoImprimeFilho();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    const QStringList f = readLines(opcoes(2).caminhoArquivo);
    ASSERT_FALSE(f.isEmpty());
    EXPECT_EQ(code(f.first()), QStringLiteral("0000"));
    expectFrame(f);
}


// The October stock as block H lists it. Material 92001 has 10 pieces worth 180 in one warehouse
// and 5 worth 90 in the other: 15 pieces, 270,00, so 18,000000 each. Material 92002 has 4 for 30,
// which is 7,500000 each. The first and last lines are the same goods under the material code and
// under the product code. Tests pick lines by index, so the order matters.
const QStringList kInventario{
    line({"H010", "M92001", "UN", "15,000", "18,000000", "270,00", "0", "", "", "246"}),
    line({"H010", "M92002", "UN", "4,000", "7,500000", "30,00", "0", "", "", "246"}),
    line({"H010", "PARZ5", "UN", "15,000", "18,000000", "270,00", "0", "", "", "246"}),
};

// Block H from stock: both warehouses summed, a material with a main product listed as "P" and
// as "M", the items and units in block 0, H005 dated at the period's end.
TEST_F(First002Test, BlockHFromStock)
{
    // Both layouts have to give the same inventory from stock, so one set of expected lines serves
    // the two.
    for (int leiaute : {2, 3}) {
        dialogs::RecordingService dialogs;
        efd::Opcoes002 o = opcoes(leiaute);
        o.blocoH = true;
        // Lies in the middle of the period on purpose: H005 must still show the last day of the
        // period and not this date. The stock movements are all from before the period, so the
        // quantities don't depend on it.
        o.dataBase = QDate(2010, 10, 15);
        const QStringList f = gera(o);
        const int h = static_cast<int>(f.indexOf(line({"H001", "0"})));
        ASSERT_GE(h, 0) << leiaute;
        // 570,00 is 270 + 30 + 270, so the goods listed under two codes count twice in the total.
        // Five lines are taken after H001: H005, three items and H990, whose "6" includes H001.
        EXPECT_EQ(f.mid(h + 1, 5), QStringList{line({"H005", "31102010", "570,00"})} + kInventario
                                       + QStringList{line({"H990", "6"})});
        QStringList itens;
        for (const QString& l : linesOf(f, QStringLiteral("0200")))
            itens << l.section(u'|', 2, 2);
        // M92001 occurs in no October document and is here only because the inventory names it.
        // Without block H the same month lists just M92002 and PARZ5.
        EXPECT_EQ(itens, (QStringList{"M92001", "M92002", "PARZ5"}));
        EXPECT_EQ(linesOf(f, QStringLiteral("0200")).value(1),
                  line({"0200", "M92002", "FEIJAO CARIOCA 1KG", "", "", "UN", "07", "07133399", "", "", "", "12,00"}));
        expectFrame(f);
    }
}

// Layout 002 with item selection: only the marked rows count, and the button goes off after
// the run until the list is loaded again.
TEST_F(First002Test, BlockHSelectedItems002)
{
    // Drives the selection through the window: the list starts unmarked, is inverted to all
    // marked, and then one row is unmarked by hand. The run has to count what the dataset holds at
    // that moment.
    dialogs::RecordingService dialogs;
    fiscal::TF_ExportacaoEFD202 w;
    w.show();
    w.FormShow();
    w.Edit_Data_Inicial->setDate(QDate(2010, 10, 1));
    w.Edit_Data_Final->setDate(QDate(2010, 10, 31));
    w.Edit1->setText(opcoes(2).caminhoArquivo);
    w.CheckBox2->click();
    w.CheckBox1->click();
    // Must be set before the list is loaded, since it decides the marks the rows start with. The
    // inversion below relies on all of them starting unmarked.
    w.cxRadioGroup2->setItemIndex(1); // "Desmarcar Todos"
    w.SpeedButton1Click();
    // A reference to the window's own dataset, not a copy, so the change posted below is the one
    // the run sees.
    db::Query& q = *w.Q_RegistroH005_H010;
    ASSERT_EQ(q.recordCount(), 3);
    w.b_InverterSelecaoClick(); // all marked
    // edit() works on the current row, so the row has to be found first. A failed search would
    // otherwise unmark whatever row happened to be current.
    ASSERT_TRUE(q.locate(QStringLiteral("cod_item"), QStringLiteral("M92002")));
    q.edit();
    q.fieldByName(QStringLiteral("seleciona")).setAsInteger(0);
    // Puts the change into the dataset before the run starts; until then it is only a pending edit
    // of the current row.
    q.post();
    w.ExecutaEventoImprimeFilho();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});
    // The list has been used up by the run, so the button is off again although both boxes are
    // still checked.
    EXPECT_FALSE(w.B_Imprime->isEnabled());
    const QStringList f = readLines(opcoes(2).caminhoArquivo);
    // The full stock is 570,00; without the 30,00 of M92002 it is 540,00. Total and item lines
    // must leave out the same row.
    EXPECT_EQ(linesOf(f, QStringLiteral("H005")), QStringList{line({"H005", "31102010", "540,00"})});
    EXPECT_EQ(linesOf(f, QStringLiteral("H010")), (QStringList{kInventario[0], kInventario[2]}));
    QStringList itens;
    for (const QString& l : linesOf(f, QStringLiteral("0200")))
        itens << l.section(u'|', 2, 2);
    EXPECT_EQ(itens, (QStringList{"M92001", "M92002", "PARZ5"})); // M92002 stays as an entry item
    expectFrame(f);

    // The list stays open after the run and its marking buttons still work. The loop visits each
    // row, since a handler that changed only the current one would pass a single check.
    w.b_DesmarcarTodosClick();
    for (q.first(); !q.eof(); q.next())
        EXPECT_EQ(q.fieldByName(QStringLiteral("seleciona")).asInteger(), 0);
}


// The registration check of layout 003: a document registration the check rejects gives way to
// the entity's own; an entity rejected too goes under key 7. Layout 002 writes the document's.
TEST_F(First002Test, RegistrationCheck)
{
    // One combination of the check's switch and the registered number. The documents keep
    // '28.123.456-7' throughout, so cadastro alone decides whether the fallback has anything else
    // to offer; chave7 lists the entities reported as rejected.
    struct Caso {
        int leiaute;
        int validar;
        const char* cadastro;
        const char* ie0150;
        QList<double> chave7;
    };
    // In the first case the document's number ending in 7 is rejected, the registered one ending
    // in 6 passes and replaces it. In the second both end in 7, so the document's is written and
    // entity 92001 is recorded. With the check off, or in layout 002, the document's number goes
    // out unchanged and nothing is recorded.
    const std::vector<Caso> casos{
        {3, 1, "28.123.456-6", "281234566", {}},
        {3, 1, "28.123.456-7", "281234567", {92001}},
        {3, 0, "28.123.456-6", "281234567", {}},
        {2, 1, "28.123.456-6", "281234567", {}},
    };
    for (const Caso& c : casos) {
        // Sets switch and registration through the administrative connection before each run, so
        // no case depends on what the one before left.
        fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set validar_inscricao_estadual = %1; "
                                             "update tresk_ven.entidade set rg_inscricao = '%2' where id_entidade = 92001")
                                  .arg(c.validar)
                                  .arg(QLatin1String(c.cadastro)));
        dialogs::RecordingService dialogs;
        const QStringList f = gera(opcoes(c.leiaute));
        // Section 7 of the 0150 record is the state registration, written as digits only.
        EXPECT_EQ(linesOf(f, QStringLiteral("0150")).value(0).section(u'|', 7, 7), QLatin1String(c.ie0150))
            << c.leiaute << " " << c.cadastro;
        // Reads the list the run leaves behind, over the same connection the run used. It is read
        // after every case because an empty result matters as much as a filled one: ids from the
        // previous case must not remain.
        db::Query k(fiscal::database(), QStringLiteral("select numero from tresk.clausula_in where chave = 7 order by 1"));
        k.open();
        QList<double> chave7;
        for (k.first(); !k.eof(); k.next())
            chave7 << k.fieldByName(QStringLiteral("numero")).asFloat();
        EXPECT_EQ(chave7, c.chave7) << c.leiaute << " " << c.cadastro;
    }
    // These rows are shared with the whole suite, so check and registration go back to the state
    // in which both numbers fail. The test for the inconsistency question that follows needs
    // exactly this participant.
    fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set validar_inscricao_estadual = 1; "
                                         "update tresk_ven.entidade set rg_inscricao = '28.123.456-7' "
                                         "where id_entidade = 92001"));
}


// Layout 003's window offers the inconsistency report before the end message: here the
// participant whose document and registered registrations both fail the check.
TEST_F(First002Test, WindowRun003OffersTheInconsistencies)
{
    // The question has to come before the end message, and declining it must not stop the run from
    // finishing.
    dialogs::RecordingService dialogs;
    // Answers are set before the run asks. No declines the report, so no report window opens in
    // the test.
    dialogs.answers = {dialogs::No};
    fiscal::TF_ExportacaoEFD w;
    w.show();
    w.FormShow();
    w.Edit_Data_Inicial->setDate(QDate(2010, 10, 1));
    w.Edit_Data_Final->setDate(QDate(2010, 10, 31));
    w.Edit1->setText(opcoes(3).caminhoArquivo);
    w.ExecutaEventoImprimeFilho();
    // The comparison is with the whole list, so it settles the order of the two messages and that
    // there are no others.
    EXPECT_EQ(dialogs.texts(),
              (QStringList{QStringLiteral("O arquivo foi gerado com algumas inscrições de entidades erradas e/ou Códigos de "
                                          "NCM nulos! deseja visualizá-las ?"),
                           QStringLiteral("Processamento Concluído!")}));
    EXPECT_TRUE(QFile::exists(opcoes(3).caminhoArquivo));
}


// Layout 003's inventory list: processed from stock and stored, then edited in the database and
// read back by a run with "Último Processamento"; the button goes off after the run.
TEST_F(First002Test, InventoryList003)
{
    // Goes through the life of a stored list: processing writes it to tresk_fis.inventario_efd, a
    // change made there from outside must be picked up when the list is read again, and the run
    // must write the changed values instead of the current stock.
    dialogs::RecordingService dialogs;
    // Taken in order as the window asks. The first Yes goes to the overwrite question, whose text
    // is checked below; without it the list wouldn't be processed.
    dialogs.answers = {dialogs::Yes, dialogs::Yes, dialogs::No};
    fiscal::TF_ExportacaoEFD w;
    w.show();
    w.FormShow();
    w.Edit_Data_Inicial->setDate(QDate(2010, 10, 1));
    w.Edit_Data_Final->setDate(QDate(2010, 10, 31));
    w.Edit1->setText(opcoes(3).caminhoArquivo);
    w.CheckBox2->click();
    w.CheckBox1->click();
    ASSERT_FALSE(w.B_Imprime->isEnabled());
    // Index 0 processes the list afresh from stock and replaces what is stored. Index 1, used
    // further down, is "Último Processamento", which keeps the stored rows.
    w.cxRadioGroup3->setItemIndex(0);
    w.SpeedButton1Click();
    // Exactly one message must have been shown so far, otherwise the text checked next could
    // belong to another question.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.texts().first().startsWith(QStringLiteral("A Opção de Inclusão escolhida irá sobrepor")));
    EXPECT_TRUE(w.B_Imprime->isEnabled());
    // The company can't be changed while a list is loaded, since the stored rows belong to the
    // company they were processed for.
    EXPECT_FALSE(w.MemoEmpresa->isEnabled());
    ASSERT_EQ(w.Q_InventarioEFD->recordCount(), 3);
    // Changes the stored row behind the window's back, through another connection. 2 pieces for 15
    // keep the unit value of 7,5, so the expected line differs from stock only in quantity and
    // amount.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.inventario_efd set qtd = 2, vl_item = 15 "
                                         "where empresa = '1' and cod_item = 'M92002' and data_base = date '2010-10-31'"));

    w.cxRadioGroup3->setItemIndex(1);
    w.SpeedButton1Click(); // a stored list exists: it stays as it is
    EXPECT_EQ(w.Q_InventarioEFD->recordCount(), 3);
    w.ExecutaEventoImprimeFilho();
    const QStringList f = readLines(opcoes(3).caminhoArquivo);
    // 270 + 15 + 270 gives 555,00. A run that went back to stock would show 570,00 again.
    EXPECT_EQ(linesOf(f, QStringLiteral("H005")), QStringList{line({"H005", "31102010", "555,00"})});
    EXPECT_EQ(linesOf(f, QStringLiteral("H010")),
              (QStringList{kInventario[0], line({"H010", "M92002", "UN", "2,000", "7,500000", "15,00", "0", "", "", "246"}),
                           kInventario[2]}));
    EXPECT_FALSE(w.B_Imprime->isEnabled());
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Processamento Concluído!"));
    expectFrame(f);
    // The stored list outlives the connection and would be found by the next test that uses the
    // same company and period, so it is removed here.
    fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa = '1' "
                                         "and data_base = date '2010-10-31'"));
}


// November 2010: a sale with ICMS ST to Mato Grosso do Sul and the state's ST apportionment
// with a credit reversal.
TEST_F(First002Test, SubstitutionByState)
{
    // The note carries 103.4 in total, 100 of goods and 3.4 of ICMS ST. The apportionment row has
    // type 'S' and a state, where the October one has type 'P'; November gets no 'P' row at all.
    // cst_icms is given as the number 10 to see it padded.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, cnpj_cpf_dest, inscricao_estadual_dest, uf_dest, forma_pagamento, modalidade_frete, "
        "valor_total, total_produtos, base_calculo_icms, valor_icms, base_calculo_icms_st, valor_icms_st) values "
        "(920101, 1, 1, 0, 1, '1', 701, date '2010-11-05', date '2010-11-05', 'A', 9201, 'A', 92001, 'J', "
        "'11.222.333/0001-81', '28.123.456-7', 'MS', 0, 0, 103.4, 100, 100, 17, 120, 3.4); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, codigo_material, "
        "descricao, codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, "
        "base_calculo_icms, aliquota_icms, valor_icms, base_calculo_icms_st, aliquota_icms_st, valor_icms_st) values "
        "(9201011, 920101, 1, 'ARZ5', 92001, 'ARROZ TIPO 1 5KG', 5102, 'UN', 1, 100, 100, 10, 100, 17, 17, 120, 18, 3.4); "
        "update tresk_ven.categoria_pedido set efd_registro0015 = 1 where sequencial_categoria_pedido = 9201; "
        "insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) "
        "values (92002, 'ESTORNO CREDITO ST', 'C', 1); "
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final, "
        "uf, valor_saida, imposto_recolher) values "
        "(92101, 1, 'S', 2010, 11, date '2010-11-01', date '2010-11-30', 'MS', 3.4, 3.4); "
        "insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, valor) values (92101, 92002, 1.25)"));
    // The records of the ST block are the same in both layouts, so the loop changes only the
    // version and the file is checked against one set of lines.
    for (int leiaute : {2, 3}) {
        dialogs::RecordingService dialogs;
        efd::Opcoes002 o = opcoes(leiaute);
        o.dataInicial = QDate(2010, 11, 1);
        o.dataFinal = QDate(2010, 11, 30);
        const QStringList f = gera(o);
        // The 0015 record appears because the script switched efd_registro0015 on for category
        // 9201; it pairs the state of the ST with the registration written as digits.
        EXPECT_EQ(linesOf(f, QStringLiteral("0015")), QStringList{line({"0015", "MS", "281234567"})}) << leiaute;
        EXPECT_EQ(linesOf(f, QStringLiteral("E200")), QStringList{line({"E200", "MS", "01112010", "30112010"})});
        EXPECT_EQ(linesOf(f, QStringLiteral("E210")),
                  QStringList{line({"E210", "1", "0,00", "0,00", "0,00", "0,00", "0,00", "3,40", "0,00", "0,00", "0,00",
                                    "0,00", "3,40", "0,00", "0,00"})});
        // The reversal of a credit ends up as MS019999, while a plain debit of the ST uses
        // MS009999 and a plain credit MS029999, as the July test shows. Kind and reversal mark
        // together choose the third digit.
        EXPECT_EQ(linesOf(f, QStringLiteral("E220")), QStringList{line({"E220", "MS019999", "ESTORNO CREDITO ST", "1,25"})});
        // All amounts are zero although the note has 17 of own ICMS. E110 is filled from the
        // stored apportionment and not from the documents, and this month has none of that type.
        EXPECT_EQ(linesOf(f, QStringLiteral("E110")).value(0),
                  line({"E110", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                        "0,00", "0,00", "0,00"}));
        // Section 10 of C170 is the CST, always three digits wide: the stored 10 becomes "010".
        EXPECT_EQ(linesOf(f, QStringLiteral("C170")).value(0).section(u'|', 10, 10), QStringLiteral("010"));
        expectFrame(f);
    }
}

// July 2010: no document with ST, but the month's period stores the ST row of São Paulo that its
// window shows, with an other debit and an other credit, reversals and returns. E200 names the
// state, E210 adds up to the stored balance, E220 lists the row's lines and E250 its obligation
// (without the month of reference in these two layouts), its obligation code also when the row
// stores none.
TEST_F(First002Test, StateRowThePeriodStores)
{
    // The amounts are chosen so that E210 can be followed by hand. Debits are 10 of exits plus
    // 2,30, which is the other debit of 2 and the credit reversal of 0,3. Credits are 1 of returns
    // plus 0,70, which is the other credit of 0,5 and the debit reversal of 0,2. That leaves
    // 10,60; the deduction of 0,60 brings it to the 10,00 due.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.historico_icms (id_historico_icms, descricao, tipo, estorno) values "
        "(92201, 'OUTROS DEBITOS ST', 'D', 0), (92202, 'OUTROS CREDITOS ST', 'C', 0); "
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, data_final) "
        "values (92201, 1, 'P', 2010, 7, date '2010-07-01', date '2010-07-31'); "
        "insert into tresk_fis.apuracao_icms_st (id_apuracao_icms_st, id_apuracao_icms, uf, valor_saida, "
        "valor_devolucao_icms_st, estorno_credito, estorno_debito, saldo_credor_periodo_anterior, saldo_devedor, "
        "deducao, imposto_recolher, saldo_credor_transportar, id_tabela_obrigacao_icms, codigo_receita_efd, "
        "data_vencimento_recolher) values "
        "(92201, 92201, 'SP', 10, 1, 0.3, 0.2, 0, 10.6, 0.6, 10, 0, 999, '100102', date '2010-08-09'); "
        "insert into tresk_fis.apuracao_icms_st_item (id_apuracao_icms_st, id_apuracao_icms, id_historico_icms, valor) "
        "values (92201, 92201, 92202, 0.5), (92201, 92201, 92201, 2)"));
    dialogs::RecordingService dialogs;
    for (int leiaute : {2, 3}) {
        // Names the layout in each failure message inside the loop, including those raised by
        // helpers such as expectFrame.
        SCOPED_TRACE(leiaute);
        efd::Opcoes002 o = opcoes(leiaute);
        o.dataInicial = QDate(2010, 7, 1);
        o.dataFinal = QDate(2010, 7, 31);
        const QStringList f = gera(o);
        const qsizetype e200 = f.indexOf(line({"E200", "SP", "01072010", "31072010"}));
        // If the state's record isn't there, the messages the run showed are printed with the
        // failure, as they may tell why.
        ASSERT_GE(e200, 0) << dialogs.texts().join(u'\n').toStdString();
        // Takes five neighbouring lines, so it also checks that the children follow their state at
        // once and in this order. The debit comes before the credit although the credit was
        // inserted first. The codes begin with MS, the company's state, even though the row
        // belongs to SP.
        EXPECT_EQ(f.mid(e200, 5),
                  (QStringList{line({"E200", "SP", "01072010", "31072010"}),
                               line({"E210", "1", "0,00", "1,00", "0,00", "0,70", "0,00", "10,00", "2,30", "0,00",
                                     "10,60", "0,60", "10,00", "0,00", "0,00"}),
                               line({"E220", "MS009999", "OUTROS DEBITOS ST", "2"}),
                               line({"E220", "MS029999", "OUTROS CREDITOS ST", "0,5"}),
                               line({"E250", "999", "10,00", "09082010", "100102", "", "", "", ""})}));
        expectFrame(f);
    }
    // A row that stores no obligation still writes the obligatory code: the ST of exits to another
    // state (999) for São Paulo, of the company's own state's exits (002) for Mato Grosso do Sul.
    for (const char* uf : {"SP", "MS"}) {
        // Removes the stored obligation and moves the same row to another state, so the code in
        // E250 can come only from the rule for rows without one. The other amounts stay, which is
        // why the remaining fields of E250 don't change.
        fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms_st set id_tabela_obrigacao_icms = null, "
                                             "uf = '%1' where id_apuracao_icms_st = 92201")
                                  .arg(QLatin1String(uf)));
        for (int leiaute : {2, 3}) {
            SCOPED_TRACE(std::string(uf) + " " + std::to_string(leiaute));
            efd::Opcoes002 o = opcoes(leiaute);
            o.dataInicial = QDate(2010, 7, 1);
            o.dataFinal = QDate(2010, 7, 31);
            // The first letter tells the two states apart: 'S' for SP expects 999 and 'M' for MS
            // expects 002.
            EXPECT_EQ(linesOf(gera(o), QStringLiteral("E250")),
                      QStringList{line({"E250", *uf == 'S' ? "999" : "002", "10,00", "09082010", "100102", "", "", "", ""})});
        }
    }
    // Nothing due: no obligation.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.apuracao_icms_st set imposto_recolher = 0 "
                                         "where id_apuracao_icms_st = 92201"));
    efd::Opcoes002 o = opcoes(2);
    o.dataInicial = QDate(2010, 7, 1);
    o.dataFinal = QDate(2010, 7, 31);
    // The row still has its due date and revenue code; only the amount is 0, and that alone
    // suppresses the record.
    EXPECT_EQ(linesOf(gera(o), QStringLiteral("E250")), QStringList());
    fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.apuracao_icms where id_apuracao_icms = 92201"));
}

} // namespace

namespace {

// December 2010: the transport notes of the books (a model 07 bill with a service item and its
// freight, a model 08 bill with sender, recipient and the goods note, a cancelled 08, an 07
// without items, a 57 received from a supplier that no electronic document names), a sale on two receivable titles with ISSQN and IRRF, an entry
// on one payable title without items, and a utility bill without items.
void fixtureDezembro()
{
    // Three tests need these rows and any of them may run first or alone, so each calls the
    // function and the first call does the work. The flag lasts for the process; inserting the
    // same ids a second time would clash.
    static bool feito = false;
    if (feito)
        return;
    // Set before the script is sent, so it is sent at most once even if it fails.
    feito = true;
    // The category fixes the model written: 9211 gives 07, 9212 gives 08 and 9213 gives 57. Exit
    // note 92103 isn't a transport document; it is the goods note the 08 freight refers to. The
    // freight rows link to the notes through sequencial_nota_saida_frete, and note 92105 has
    // neither freight nor items. Only some notes have an electronic document behind them, and
    // where there is none the ICMS columns of D100 come out as zero.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cep, endereco, "
        "numero, bairro, id_pais) values (92002, 'TRANSPORTES CERRADO LTDA', 'J', '04.252.011/0001-10', '28.345.678-9', "
        "'MS', '79002070', 'RUA BARAO DO RIO BRANCO', '700', 'CENTRO', 1); "
        "insert into tresk_fin.cliente (codigo_cliente, id_entidade) values (92001, 92001); "
        "insert into tresk_mat.fornecedor (codigo_fornecedor, id_entidade) values (92001, 92001), (92002, 92002); "
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registro0150, efd_registro0190, efd_registro0200, efd_registrod100, "
        "efd_registrod110, efd_registrod120, efd_registrod130, efd_registrod160, efd_registrod162, efd_registrod190) "
        "values (9211, 'FRETE EFD 2010', 1, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1), "
        "(9212, 'CTRC EFD 2010', 1, 11, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1); "
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registro0150, efd_registroc100, efd_registroc130, efd_registroc140, "
        "efd_registroc141, efd_registroc190) values (9214, 'VENDA PRAZO EFD 2010', 1, 1, 1, 1, 1, 1, 1, 1); "
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
        "id_modelo_documento_efd, efd_registro0150, efd_registrod100, efd_registrod190) "
        "values (9213, 'FRETE ENTRADA EFD 2010', 1, 6, 1, 1, 1); "
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
        "id_modelo_documento_efd, efd_registroc500, efd_registroc590) values (9215, 'ENERGIA SEM ITENS 2010', 1, 7, 1, 1); "
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
        "id_modelo_documento_efd, efd_registro0150, efd_registroc100, efd_registroc140, efd_registroc141, "
        "efd_registroc190) values (9216, 'COMPRA PRAZO EFD 2010', 1, 1, 1, 1, 1, 1, 1); "
        // the 07 bill: its electronic document carries the ICMS the book functions read
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, uf_dest, valor_total, base_calculo_icms, valor_icms) values "
        "(920211, 1, 1, 0, 10, '1', 1001, date '2010-12-03', date '2010-12-04', 'A', 9211, 'A', 92001, 'J', 'MS', "
        "500, 500, 60); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, base_calculo_icms, "
        "aliquota_icms, valor_icms) values (9202111, 920211, 1, 'FRT', 'FRETE', 5353, 'UN', 1, 500, 500, '000', 500, 12, 60); "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, "
        "sequencial_categoria_pedido, id_entidade, data_emissao, data_saida, valor_total, desconto_valor) values "
        "(92101, 920211, 1, 1001, '1 ', 9211, 92001, date '2010-12-03', date '2010-12-04', 500, 0), "
        "(92102, null, 1, 1002, '1', 9212, 92001, date '2010-12-05', date '2010-12-05', 300, 5), "
        "(92104, null, 1, 1003, '1', 9212, 92001, date '2010-12-06', date '2010-12-06', 120, 0), "
        "(92105, null, 1, 1004, '1', 9211, 92001, date '2010-12-10', date '2010-12-10', 80, 0); "
        "update tresk_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 92104; "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, "
        "sequencial_categoria_pedido, id_entidade, data_emissao, valor_total, total_produtos, quantidade_volumes, "
        "peso_bruto, peso_liquido) values (92103, 1, 2001, '2', 9201, 92001, date '2010-12-05', 1000, 950, 10, "
        "120.5, 118.25); "
        "insert into tresk_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "
        "codigo_produto, unidade_medida, quantidade, valor_unitario, valor_total, situacao_tributaria_icms, codigo_natureza_operacao, "
        "aliquota_icms_nfe, base_calculo_icms, valor_icms_nfe, reducao_base_icms) values "
        "(921011, 92101, 'FRETE', 'FRT', 'UN', 1, 500, 500, '00', 5353, 12, 500, 60, 0); "
        "insert into tresk_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, aliquota, base_calculo, imposto_debitado, codigo_natureza_operacao) values "
        "(921021, 92102, 1, 1, 12, 300, 36, 5353), (921022, 92102, 1, 2, 0, 40, 0, 5353); "
        "insert into tresk_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida_frete, codigo_empresa, numero_ctrc, serie, "
        "data_emissao, id_cidade_coleta, id_cidade_entrega, placa, uf_placa, quempaga, valor_total, valor_sec_cat, "
        "valor_despesas, valor_pedagio, valor_outros) values "
        "(92101, 92101, 1, 1001, '1', date '2010-12-03', 1, 5, 'ABC1234 ', 'MS', 1, 500, 0, 0, 0, 0); "
        "insert into tresk_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida_frete, codigo_empresa, numero_ctrc, serie, "
        "data_emissao, id_cidade_coleta, id_cidade_entrega, placa, uf_placa, quempaga, valor_total, valor_sec_cat, "
        "valor_despesas, valor_pedagio, valor_outros, id_entidade_remetente, id_entidade_destinatario, "
        "sequencial_nota_saida) values (92102, 92102, 1, 1002, '1', date '2010-12-05', 1, 5, 'XYZ9876', 'MS', 0, 300, "
        "0, 0, 10, 0, 92002, 92001, 92103); "
        // the received 57, without an electronic document: its book functions give 0
        "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
        "sequencial_categoria_entrada, id_entidade, data_emissao, data_entrada, data_livro, valor_total, descontos) "
        "values (92106, 1, 3001, '5', 9213, 92002, date '2010-12-06', date '2010-12-07', date '2010-12-07', 200, 0); "
        "insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
        "quantidade, valor_unitario, valor_total, situacao_tributaria_icms, codigo_natureza_operacao, aliquota_icms_nfe, "
        "base_calculo_icms, valor_icms_nfe) values (921061, 92106, 92002, 1, 200, 200, '000', 1353, 12, 200, 24); "
        // the sale on two titles, with ISSQN and IRRF on its book invoice
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, uf_dest, forma_pagamento, valor_total, total_produtos, base_calculo_icms, "
        "valor_icms) values (920201, 1, 1, 0, 1, '1', 801, date '2010-12-08', date '2010-12-08', 'A', 9214, 'A', 92001, "
        "'J', 'MS', 1, 1000, 1000, 0, 0); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, base_calculo_icms, "
        "aliquota_icms, valor_icms) values (9202011, 920201, 1, 'ARZ5', 'ARROZ', 5933, 'UN', 1, 1000, 1000, '041', 0, 0, 0); "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, "
        "sequencial_categoria_pedido, id_entidade, data_emissao, valor_total) values "
        "(92107, 920201, 1, 801, '1', 9214, 92001, date '2010-12-08', 1000); "
        "insert into tresk_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, aliquota, base_calculo, imposto_debitado) values "
        "(921071, 92107, 11, 1, 5, 1000, 50), (921072, 92107, 5, 1, 1.5, 1000, 15); "
        "insert into tresk_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
        "values (92001, 'DUP', 'DUPLICATA'); "
        "insert into tresk_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
        "sequencial_especie_titulo, data_vencimento, valor) values "
        "(92001, 1, 'D-801/1', 92001, date '2011-01-08', 500), (92002, 1, 'D-801/2', 92001, date '2011-02-08', 500); "
        "insert into tresk_fin.relacionamento_titulo_receber (sequencial_nota_saida, sequencial_titulo_receber) "
        "values (92107, 92001), (92107, 92002); "
        // the entry on one payable title, without items: C190 from the document and its ICMS row
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, uf_dest, valor_total, base_calculo_icms, valor_icms, base_calculo_icms_st, "
        "valor_icms_st, valor_ipi) values (920202, 1, 0, 1, 1, '1', 4001, date '2010-12-09', date '2010-12-09', 'A', "
        "9216, 'A', 92001, 'J', 'MS', 300, 300, 36, 0, 0, 0), "
        "(920203, 1, 0, 1, 7, 'U', 8101, date '2010-12-11', date '2010-12-11', 'A', 9215, 'A', 92001, 'J', 'MS', "
        "90, 90, 10.8, 0, 0, 0); "
        "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, "
        "serie, sequencial_categoria_entrada, id_entidade, data_emissao, data_livro) values "
        "(92108, 920202, 1, 4001, '1', 9216, 92001, date '2010-12-09', date '2010-12-09'), "
        "(92109, 920203, 1, 8101, 'U', 9215, 92001, date '2010-12-11', date '2010-12-11'); "
        "insert into tresk_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, aliquota, base_calculo, imposto_creditado, codigo_natureza_operacao) values "
        "(921081, 92108, 1, 1, 12, 300, 36, 1102), (921091, 92109, 1, 1, 12, 90, 10.8, 1253); "
        "insert into tresk_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, "
        "sequencial_especie_titulo, sequencial_nota_entrada, data_vencimento, valor) values "
        "(92003, 1, 'P-4001', 92001, 92108, date '2011-01-09', 300); "
        // a consumer sale, known to block 0 through its consumer-invoice switch only
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registro0190, efd_registro0200, efd_registroc321) "
        "values (9217, 'CUPOM SEM C170 2010', 1, 1, 1, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "tipo_dest, uf_dest, valor_total) values (920204, 1, 1, 0, 1, 'D1', 901, date '2010-12-12', "
        "date '2010-12-12', 'A', 9217, 'A', 'F', 'MS', 47.2); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, base_calculo_icms, "
        "aliquota_icms, valor_icms) values (9202041, 920204, 1, 'ARZ5', 'ARROZ', 5102, 'FD', 2, 23.6, 47.2, '000', "
        "47.2, 17, 8.02); "
        // a fixed asset of material 92001 with its CIAP instalment of December
        "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, "
        "sequencial_categoria_entrada, id_entidade, data_emissao, data_livro) values "
        "(92110, 1, 5001, '1', 9216, 92001, date '2010-06-15', date '2010-06-15'); "
        "insert into tresk_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
        "quantidade, valor_unitario) values (921101, 92110, 92001, 1, 4800); "
        "insert into tresk_fis.bem (id_bem, codigo_bem, codigo_empresa, descricao, data_aquisicao, sequencial_item_entrada) "
        "values (92001, 'B-1', 1, 'EMPACOTADORA', date '2010-06-15', 921101); "
        "insert into tresk_fis.conta_corrente_ciap (id_conta_corrente_ciap, id_bem, numero_parcela, data_referencia, valor) "
        "values (92001, 92001, 7, date '2010-12-31', 100)"));
}

// Asks the database function for the key instead of repeating its digits. The comparison therefore
// proves which arguments the run passes, namely number, id and issue date with the fixed '50', 1,
// 57 and '1', and not how the key itself is put together.
QString chaveCte(int numero, int id, const QDate& emissao)
{
    // The date is cast in the statement so that the bound value reaches the function with the type
    // its parameter has.
    db::Query q(fiscal::database(), QStringLiteral("select tresk_nfe.chave_acesso_cte('50', cast(:emissao as date), 1, 57, "
                                                   "'1', :numero, :id) chave"));
    q.paramByName(QStringLiteral("emissao")).setAsDate(emissao);
    q.paramByName(QStringLiteral("numero")).setAsInteger(numero);
    q.paramByName(QStringLiteral("id")).setAsInteger(id);
    q.open();
    return q.fieldByName(QStringLiteral("chave")).asString();
}

} // namespace

// Block D of the book notes: each model gets the children it calls for, a cancelled note keeps
// only its identification, an 07 without items carries the transport service; layout 002 writes
// no CT-e key.
TEST_F(First002Test, TransportDocumentsOfTheBooks)
{
    // Has to run before the first export of the test, since the run reads the documents at once.
    fixtureDezembro();
    for (int leiaute : {3, 2}) {
        dialogs::RecordingService dialogs;
        efd::Opcoes002 o = opcoes(leiaute);
        o.dataInicial = QDate(2010, 12, 1);
        o.dataFinal = QDate(2010, 12, 31);
        const QStringList f = gera(o);
        // The two layouts share the whole expected list; this flag blanks just the fields layout
        // 002 leaves empty.
        const bool l3 = leiaute == 3;
        // In layout 002 the key is an empty string, so the expected line keeps its place for the
        // field with nothing in it. The dates are those on which the notes were issued.
        const QString chave1 = l3 ? chaveCte(1001, 92101, QDate(2010, 12, 3)) : QString();
        const QString chave2 = l3 ? chaveCte(1002, 92102, QDate(2010, 12, 5)) : QString();
        if (l3) {
            // Guards against a comparison that proves nothing: if the function gave back an empty
            // text, an empty field in the file would match it.
            ASSERT_EQ(chave1.size(), 44);
            ASSERT_EQ(chave2.size(), 44);
        }
        // This field follows the key: "0" in layout 003 and empty in layout 002. It is used for
        // the two notes with a freight row only; the others leave it empty in both.
        const QString tp = l3 ? QStringLiteral("0") : QString();
        // Note 1001 has an electronic document, so its base of 500 and ICMS of 60 appear; its item
        // becomes PFRT-921011, product code and item id together. Note 1002 has none: base and
        // ICMS are 0,00 although its tax row holds 300 and 36, while the 40 of the second row is
        // still written. Note 1003 is cancelled and stands alone. Note 1004 gets a D110 of its
        // full 80,00 for the service. For 3001 the 24 comes from the item while the base is 0.
        // D990 counts 17.
        const QStringList esperado{
            line({"D001", "0"}),
            line({"D100", "1", "0", "92001", "07", "00", "1", "", "1001", chave1, "03122010", "04122010", tp, "", "500,00",
                  "0,00", "9", "500,00", "500,00", "60,00", "", "", ""}),
            line({"D110", "921011", "PFRT-921011", "500,00", "0"}),
            line({"D120", "5002704", "3550308", "ABC1234", "MS"}),
            line({"D190", "000", "5353", "12,00", "500", "500", "60", "0", ""}),
            line({"D100", "1", "0", "92001", "08", "00", "1", "", "1002", chave2, "05122010", "05122010", tp, "", "300,00",
                  "5,00", "9", "300,00", "0,00", "0,00", "40,00", "", ""}),
            line({"D130", "", "", "1", "5002704", "3550308", "XYZ9876", "300,00", "0,00", "0,00", "10,00", "0,00",
                  "300,00", "MS"}),
            line({"D160", "", "04252011000110", "283456789", "5002704", "11222333000181", "281234567", "3550308"}),
            line({"D162", "08", "2", "2001", "05122010", "1000,00", "950,00", "10", "120,50", "118,25"}),
            line({"D190", "000", "5353", "0,00", "300", "0", "0", "0", ""}),
            line(QStringList{"D100", "1", "0", "", "08", "02", "1", "", "1003"} + empties(14)),
            line({"D100", "1", "0", "92001", "07", "00", "1", "", "1004", "", "10122010", "10122010", "", "", "80,00",
                  "0,00", "9", "80,00", "0,00", "0,00", "", "", ""}),
            line({"D110", "1", "SERVICO TRANSPORTE", "80,00", "0"}),
            line({"D190", "", "", "0,00", "80", "0", "0", "0", ""}),
            line({"D100", "0", "1", "92002", "57", "00", "5", "", "3001", "", "06122010", "07122010", "", "", "200,00",
                  "0,00", "9", "200,00", "0,00", "0,00", "", "", ""}),
            line({"D190", "000", "1353", "12,00", "200", "0", "24", "0", ""}),
            line({"D990", "17"}),
        };
        // The opening line with "0" must exist; the layout is printed with the failure because the
        // same test runs for both.
        const int d = static_cast<int>(f.indexOf(line({"D001", "0"})));
        ASSERT_GE(d, 0) << leiaute;
        EXPECT_EQ(f.mid(d, esperado.size()), esperado) << leiaute;
        // The transport service is an item and "UN" a unit of block 0.
        EXPECT_TRUE(linesOf(f, QStringLiteral("0200"))
                        .contains(line({"0200", "SERVICO TRANSPORTE", "SERVICO TRANSPORTE", "", "", "UN", "09", "", "",
                                        "00", "", "0"})))
            << leiaute;
        // The 1004 note has no item from which a unit could come, so "UN" has to be declared for
        // the transport service as well.
        EXPECT_TRUE(linesOf(f, QStringLiteral("0190")).contains(line({"0190", "UN", "Unidade"}))) << leiaute;
        // The supplier of the received bill is a participant of the file.
        EXPECT_EQ(linesOf(f, QStringLiteral("0150")).value(1),
                  line({"0150", "92002", "TRANSPORTES CERRADO LTDA", "01058", "04252011000110", "", "283456789", "5002704",
                        "", "RUA BARAO DO RIO BRANCO", "700", "", "CENTRO"}))
            << leiaute;
        expectFrame(f);
    }
}

// The titles and withholdings of block C: one C140 (the first title) with the instalment of that
// title only, C130 from the book invoice's ISSQN and IRRF, an entry without items summarised
// from the document, a utility bill without items from its book invoice.
TEST_F(First002Test, TitlesWithholdingsAndDocumentsWithoutItems)
{
    // Shares the December rows with the transport test, but looks at categories 9214 to 9216,
    // which lead to block C.
    fixtureDezembro();
    for (int leiaute : {3, 2}) {
        dialogs::RecordingService dialogs;
        efd::Opcoes002 o = opcoes(leiaute);
        o.dataInicial = QDate(2010, 12, 1);
        o.dataFinal = QDate(2010, 12, 31);
        const QStringList f = gera(o);
        // Both withholdings are worked out on 1000: ISSQN at 5 % gives 50 and IRRF at 1.5 % gives
        // 15. They come from the tax rows of the exit note that points to the electronic invoice,
        // so the invoice's own columns play no part.
        EXPECT_EQ(linesOf(f, QStringLiteral("C130")), QStringList{line({"C130", "1000", "1000", "50", "1000", "15", "", ""})})
            << leiaute;
        // The entry's payable title comes first, then the sale's. The sale has two titles of 500
        // but only D-801/1 is written, with one instalment and 500,00 instead of the invoice's
        // 1000.
        EXPECT_EQ(linesOf(f, QStringLiteral("C140")),
                  (QStringList{line({"C140", "1", "00", "DUPLICATA", "P-4001", "1", "300,00"}),
                               line({"C140", "0", "00", "DUPLICATA", "D-801/1", "1", "500,00"})}))
            << leiaute;
        // One instalment for each C140 above and in the same order. The due date of the sale's
        // second title appears nowhere.
        EXPECT_EQ(linesOf(f, QStringLiteral("C141")),
                  (QStringList{line({"C141", "1", "09012011", "300,00"}), line({"C141", "1", "08012011", "500,00"})}))
            << leiaute;
        // The entry has no items, so its line takes amount and base of 300 and ICMS of 36 from the
        // document, and the CFOP 1102 from its ICMS row. The sale's line comes from its item, with
        // CST 041 and no base.
        QStringList c190{line({"C190", "000", "1102", "12,00", "300,00", "300,00", "36,00", "0,00", "0,00", "0,00", "0,00"}),
                         line({"C190", "041", "5933", "0,00", "1000,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00"})};
        // A line already ends in a bar, so one more adds an empty field. That is the observation
        // code layout 003 has at the end of C190.
        if (leiaute == 3)
            for (QString& l : c190)
                l += u'|';
        EXPECT_EQ(linesOf(f, QStringLiteral("C190")), c190) << leiaute;
        // The bill's own columns hold 90 and 10.8, but with no items the base, rate and ICMS are
        // zero; only the amount and the CFOP 1253 of the tax row survive. The line is the same in
        // both layouts.
        EXPECT_EQ(linesOf(f, QStringLiteral("C590")),
                  QStringList{line({"C590", "000", "1253", "0,00", "90,00", "0,00", "0,00", "0", "0", "0", ""})})
            << leiaute;
        expectFrame(f);
    }
}

namespace {

// Types a value into a cell by way of the grid's model, as the editor does, so that what the
// window attaches to an edit, such as the look-up of the code, happens too. Setting the dataset
// field directly would test less. The assertion leaves only this helper, and field tells which
// cell refused.
void digita(fiscal::TF_ExportacaoEFD& w, int row, const char* field, const QString& text)
{
    // row is a position in the view, which is why the caller takes it from the model and not from
    // the dataset.
    grid::DataSetModel* m = w.cxGrid1->model();
    const int col = w.cxGrid1->findColumn(QString::fromLatin1(field));
    ASSERT_TRUE(m->setData(m->index(row, col), text, Qt::EditRole)) << field;
}

QStringList inventarioSalvo()
{
    db::Query q(fiscal::database(), QStringLiteral(
        "select cod_item || ' ' || coalesce(descricao, '-') || ' ' || coalesce(unid, '-') || ' ' || cast(qtd as numeric(15, 3)) "
        "|| ' ' || cast(vl_unit as numeric(15, 6)) || ' ' || coalesce(cast(cast(vl_item as numeric(15, 2)) as text), '-') "
        "from tresk_fis.inventario_efd where empresa = '1' "
        "and data_inicial = date '2010-10-01' and data_final = date '2010-10-31' and data_base = date '2010-10-31' "
        "order by cod_item collate \"C\""));
    q.open();
    QStringList r;
    for (q.first(); !q.eof(); q.next())
        r << q.field(0).asString();
    return r;
}

} // namespace

// Editing the processed list of layout 003: a new row looks its code up and values itself, each
// post and delete is stored at once, an unknown code leaves description and unit empty, and a
// run with "Último Processamento" lists the edited rows; the pop-up entries act only while their
// button is enabled.
TEST_F(First002Test, InventoryListEditing003)
{
    // One continuous session at the window: process, insert, look up, delete, edit, run. The
    // stored list is read again after the insertion and after each delete, and each stage builds
    // on the rows the one before left.
    dialogs::RecordingService dialogs;
    // The derived window is needed for the item search, which otherwise would open and wait for a
    // user.
    Janela<fiscal::TF_ExportacaoEFD> w;
    w.show();
    w.FormShow();
    w.Edit_Data_Inicial->setDate(QDate(2010, 10, 1));
    w.Edit_Data_Final->setDate(QDate(2010, 10, 31));
    w.Edit1->setText(opcoes(3).caminhoArquivo);
    w.CheckBox2->click();
    w.CheckBox1->click();
    ASSERT_FALSE(w.b_AdicionaProduto->isEnabled());
    w.Adiciona3Click(); // the button is off: nothing happens
    // The pop-up entry must follow the state of its button. If it acted, the list would have been
    // opened by now.
    EXPECT_FALSE(w.Q_InventarioEFD->active());
    // Replaces the whole list of answers. Answers are given shortly before the step that asks,
    // which keeps it visible which reply belongs to which question.
    dialogs.answers = {dialogs::Yes};
    w.cxRadioGroup3->setItemIndex(0);
    w.SpeedButton1Click();
    ASSERT_EQ(w.Q_InventarioEFD->recordCount(), 3);
    ASSERT_TRUE(w.b_AdicionaProduto->isEnabled());

    // a new row: the code typed looks up description and unit; quantity and value give the total
    w.b_AdicionaProdutoClick();
    ASSERT_EQ(w.Q_InventarioEFD->state(), db::DataSetState::Insert);
    // Taken after the insertion, since the new row's place in the view is known only then, and
    // used for all the cells typed below.
    const int nova = w.cxGrid1->model()->currentViewRow();
    // An unknown code is accepted but finds nothing. It is tried first, on the same row, so that
    // the known code typed next also shows the fields being filled after a failed look-up.
    digita(w, nova, "COD_ITEM", QStringLiteral("PNADA"));
    EXPECT_TRUE(w.Q_InventarioEFD->fieldByName(QStringLiteral("DESCRICAO")).isNull());
    EXPECT_TRUE(w.Q_InventarioEFD->fieldByName(QStringLiteral("UNID")).isNull());
    digita(w, nova, "COD_ITEM", QStringLiteral("PARZ5"));
    EXPECT_EQ(w.Q_InventarioEFD->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("ARROZ TIPO 1 5KG"));
    EXPECT_EQ(w.Q_InventarioEFD->fieldByName(QStringLiteral("UNID")).asString(), QStringLiteral("UN"));
    // Quantity and unit value are typed, the amount isn't: 2 times 3,5 must be stored as 7.00. The
    // comma is the decimal separator of the input.
    digita(w, nova, "QTD", QStringLiteral("2"));
    digita(w, nova, "VL_UNIT", QStringLiteral("3,5"));
    // Leaves the row as a user would by moving on, which posts it.
    EXPECT_TRUE(w.cxGrid1->model()->submit());
    // The post must already have been applied to the table. If changes were held back in the
    // dataset, the query below would miss the new row.
    EXPECT_FALSE(w.Q_InventarioEFD->updatesPending());
    // PARZ5 occurs twice, once from stock and once typed in. The list allows that, and the run at
    // the end has to merge the two.
    const QStringList depoisDaInclusao{"M92001 ARROZ TIPO 1 5KG UN 15.000 18.000000 270.00",
                                       "M92002 FEIJAO CARIOCA 1KG UN 4.000 7.500000 30.00",
                                       "PARZ5 ARROZ TIPO 1 5KG UN 15.000 18.000000 270.00",
                                       "PARZ5 ARROZ TIPO 1 5KG UN 2.000 3.500000 7.00"};
    EXPECT_EQ(inventarioSalvo(), depoisDaInclusao);

    // the code search: the chosen material's name and unit
    w.resposta = QStringLiteral("M92002");
    ASSERT_TRUE(w.Q_InventarioEFD->locate(QStringLiteral("COD_ITEM"), QStringLiteral("M92001")));
    w.cxGrid1DBTableView1COD_ITEMPropertiesButtonClick();
    EXPECT_EQ(w.Q_InventarioEFD->fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("FEIJAO CARIOCA 1KG"));
    // Discards the changed code. M92001 has to stay in the list, since the expectations after the
    // delete and in the file count on it.
    w.Q_InventarioEFD->cancel();

    // delete, asked first: No keeps the row, Yes deletes it at once
    ASSERT_TRUE(w.Q_InventarioEFD->locate(QStringLiteral("COD_ITEM"), QStringLiteral("M92002")));
    // Declining must leave all four rows. The pop-up entry is used for No and the button for Yes,
    // so both ways to delete are covered.
    dialogs.answers = {dialogs::No};
    w.Exclui3Click();
    EXPECT_EQ(inventarioSalvo().size(), 4);
    dialogs.answers = {dialogs::Yes};
    w.b_ExcluiProdutoClick();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Deseja excluir registro?"));
    // Entry 1 of the earlier list, M92002, is gone from the table at once, without any further
    // step to save.
    EXPECT_EQ(inventarioSalvo(), (QStringList{depoisDaInclusao[0], depoisDaInclusao[2], depoisDaInclusao[3]}));

    // a pending edit is posted before the run reads the saved list
    ASSERT_TRUE(w.Q_InventarioEFD->locate(QStringLiteral("COD_ITEM"), QStringLiteral("M92001")));
    // Left without post() on purpose. The run must store the edit itself before it reads the
    // table, or it would write the old quantity of 15.
    w.Q_InventarioEFD->edit();
    w.Q_InventarioEFD->fieldByName(QStringLiteral("QTD")).setAsString(QStringLiteral("1"));
    // Makes the run use the stored list. The list isn't loaded again, so what counts is the table
    // as the edits have left it.
    w.cxRadioGroup3->setItemIndex(1);
    dialogs.answers = {dialogs::No};
    w.ExecutaEventoImprimeFilho();
    const QStringList f = readLines(opcoes(3).caminhoArquivo);
    // M92001 has 1 piece at 18, so its amount was recalculated to 18,00. The two PARZ5 rows become
    // one line: 15 + 2 gives 17 and 270 + 7 gives 277,00. The unit value stays at 18,000000 and
    // isn't 277 divided by 17.
    EXPECT_EQ(linesOf(f, QStringLiteral("H010")),
              (QStringList{line({"H010", "M92001", "UN", "1,000", "18,000000", "18,00", "0", "", "", "246"}),
                           line({"H010", "PARZ5", "UN", "17,000", "18,000000", "277,00", "0", "", "", "246"})}));
    // 18,00 plus 277,00; the deleted M92002 no longer counts.
    EXPECT_EQ(linesOf(f, QStringLiteral("H005")), QStringList{line({"H005", "31102010", "295,00"})});
    expectFrame(f);
    // The stored list would otherwise be there for the next test that uses this company and
    // period.
    fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa = '1' "
                                         "and data_base = date '2010-10-31'"));
}

// Block 0 lists the items and units of every source: a consumer sale known only through its
// consumer-invoice switch, and, in layout 003, the material of a fixed asset with a CIAP entry.
TEST_F(First002Test, ItemsAndUnitsOfTheOtherSources)
{
    // Uses the consumer sale 920204 and the fixed asset from the December script, neither of which
    // has a C170 through which its item would become known.
    fixtureDezembro();
    for (int leiaute : {3, 2}) {
        dialogs::RecordingService dialogs;
        efd::Opcoes002 o = opcoes(leiaute);
        o.dataInicial = QDate(2010, 12, 1);
        o.dataFinal = QDate(2010, 12, 31);
        const QStringList f = gera(o);
        QStringList itens;
        for (const QString& l : linesOf(f, QStringLiteral("0200")))
            itens << l.section(u'|', 2, 2);
        // PARZ5 comes from the consumer sale, the transport service from the note without items.
        // M92001 is the material of the fixed asset, reached through the entry item the asset
        // points to; only layout 003 lists it, and it sorts before the others.
        QStringList esperados{"PARZ5", "SERVICO TRANSPORTE"};
        if (leiaute == 3)
            esperados.prepend(QStringLiteral("M92001"));
        EXPECT_EQ(itens, esperados) << leiaute;
        EXPECT_TRUE(linesOf(f, QStringLiteral("0200"))
                        .contains(line({"0200", "PARZ5", "ARROZ TIPO 1 5KG", "", "", "UN", "04", "10063021", "", "", "",
                                        "17,00"})))
            << leiaute;
        // Same goods as PARZ5, but listed by material the rate is 0,00 where the product line has
        // 17,00. The codes 04 and 10063021 are equal in both.
        if (leiaute == 3) {
            EXPECT_EQ(linesOf(f, QStringLiteral("0200")).value(0),
                      line({"0200", "M92001", "ARROZ TIPO 1 5KG", "", "", "UN", "04", "10063021", "", "", "", "0,00"}));
        }
        // FD is used by nothing but the item of the consumer sale, so its presence shows that
        // units are collected from that source too. The product's own unit in 0200 stays UN.
        EXPECT_EQ(linesOf(f, QStringLiteral("0190")), (QStringList{line({"0190", "FD", "Fardo"}), line({"0190", "UN", "Unidade"})}))
            << leiaute;
        expectFrame(f);
    }
}

// The reductions of C190, September 2010: an exit item at list price and one on its total, an
// entry, and a complementary exit of origin A, whose reduction layout 003 takes on the base and
// off the base, layout 002 on the total.
TEST_F(First002Test, AnalyticReductions)
{
    // Each item has a reduction rate and amounts picked to tell the formulas apart. The first has
    // a list price of 12 beside a unit value of 10; the second and the entry item have a total of
    // 50.55 and a base of 50; the item of the complementary note has a total of 80, a base of 60
    // and a rate of 25.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registroc100, efd_registroc190, nota_complemento) values "
        "(9218, 'VENDA REDUCAO 2010', 1, 1, 1, 1, 0), (9219, 'COMPLEMENTO REDUCAO 2010', 1, 1, 1, 1, 1); "
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
        "id_modelo_documento_efd, efd_registroc100, efd_registroc190) values (9220, 'COMPRA REDUCAO 2010', 1, 1, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, uf_dest, valor_total) values "
        "(920301, 1, 1, 0, 1, '1', 1101, date '2010-09-10', date '2010-09-10', 'A', 9218, 'A', 92001, 'J', 'MS', 150.55), "
        "(920302, 1, 1, 0, 1, '1', 1102, date '2010-09-11', date '2010-09-11', 'A', 9219, 'A', 92001, 'J', 'MS', 80), "
        "(920303, 1, 0, 1, 1, '1', 1103, date '2010-09-12', date '2010-09-12', 'A', 9220, 'A', 92001, 'J', 'MS', 50.55); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, base_calculo_icms, "
        "aliquota_icms, valor_icms, aliquota_reducao_icms, valor_unitario_pauta) values "
        "(9203011, 920301, 1, 'ARZ5', 'ARROZ', 5102, 'UN', 10, 10, 100, '020', 100, 17, 17, 20, 12), "
        "(9203012, 920301, 2, 'ARZ5', 'ARROZ', 5933, 'UN', 1, 50.55, 50.55, '020', 50, 17, 8.5, 10, null), "
        "(9203021, 920302, 1, 'ARZ5', 'ARROZ', 5102, 'UN', 1, 80, 80, '020', 60, 17, 10.2, 25, null), "
        "(9203031, 920303, 1, null, 'ARROZ', 1102, 'UN', 1, 50.55, 50.55, '020', 50, 17, 8.5, 10, null)"));
    // One layout with all its C190 lines in file order.
    struct Caso {
        int leiaute;
        QStringList c190;
    };
    // Fills in what is the same in all lines, CST 020, rate 17,00 and the ST and IPI zeros, so the
    // table below shows only the values under test. It builds the 11 fields of layout 002; the
    // layout 003 entries add the bar for the twelfth.
    const auto c190 = [](const char* cfop, const char* opr, const char* bc, const char* icms, const char* red) {
        return line({"C190", "020", cfop, "17,00", opr, bc, icms, "0,00", "0,00", red, "0,00"});
    };
    // 10 pieces at the list price of 12 make 120, and 20 % of that is 24,00. 10 % of 50,55 is
    // 5,055, written as 5,06; on the base of 50 it would be 5,00. The complementary note differs
    // by layout: 25 % of the base 60 is 15,00 and leaves a base of 45,00 in 003, while 002 takes
    // 25 % of 80, which is 20,00, and keeps 60,00. The entry comes first although its date is the
    // latest.
    const std::vector<Caso> casos{
        {3,
         {c190("1102", "50,55", "50,00", "8,50", "5,06") + u'|', c190("5102", "100,00", "100,00", "17,00", "24,00") + u'|',
          c190("5933", "50,55", "50,00", "8,50", "5,06") + u'|', c190("5102", "80,00", "45,00", "10,20", "15,00") + u'|'}},
        {2,
         {c190("1102", "50,55", "50,00", "8,50", "5,06"), c190("5102", "100,00", "100,00", "17,00", "24,00"),
          c190("5933", "50,55", "50,00", "8,50", "5,06"), c190("5102", "80,00", "60,00", "10,20", "20,00")}},
    };
    for (const Caso& c : casos) {
        dialogs::RecordingService dialogs;
        efd::Opcoes002 o = opcoes(c.leiaute);
        o.dataInicial = QDate(2010, 9, 1);
        o.dataFinal = QDate(2010, 9, 30);
        const QStringList f = gera(o);
        EXPECT_EQ(linesOf(f, QStringLiteral("C190")), c.c190) << c.leiaute;
        expectFrame(f);
    }
}

// Communication documents of August 2010 without items: an entry and an exit, each read through
// its book invoice; the first ICMS row gives the CST, the highest CFOP of the rows the CFOP.
// The book functions read the invoice's items, of which there are none: rate, base and ICMS 0.
// An entry's observation code is the last six characters of its id, zeros included, and a
// shorter id is padded with zeros: D590 names the code under which 0460 declares the text.
TEST_F(First002Test, CommunicationDocumentsWithoutItems)
{
    // The first entry has three tax rows: two of ICMS with CFOP 1303 and 1353, and one of another
    // tax with the higher 1933, which must be passed over. Its id has seven digits and that of the
    // second entry five, so one observation code is cut and the other filled up.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
        "id_modelo_documento_efd, efd_registrod500, efd_registrod590, efd_registro0460) "
        "values (9221, 'TELEFONE SEM ITENS 2010', 1, 7, 1, 1, 1); "
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registrod500, efd_registrod590) values (9222, 'COMUNICACAO SEM ITENS 2010', 1, 7, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, uf_dest, valor_total, inf_complementares) values "
        "(1000012, 1, 0, 1, 7, 'T', 9101, date '2010-08-10', date '2010-08-10', 'A', 9221, 'A', 92001, 'J', 'MS', 75.55, "
        "'CONTA AGOSTO'), "
        "(12345, 1, 0, 1, 7, 'T', 9103, date '2010-08-11', date '2010-08-11', 'A', 9221, 'A', 92001, 'J', 'MS', 30, "
        "'CONTA CURTA'), "
        "(920402, 1, 1, 0, 7, 'T', 9102, date '2010-08-12', date '2010-08-12', 'A', 9222, 'A', 92001, 'J', 'MS', 42, null); "
        "insert into tresk_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, nota_entrada, "
        "serie, sequencial_categoria_entrada, id_entidade, data_emissao, data_livro) values "
        "(92401, 1000012, 1, 9101, 'T', 9221, 92001, date '2010-08-10', date '2010-08-10'), "
        "(92403, 12345, 1, 9103, 'T', 9221, 92001, date '2010-08-11', date '2010-08-11'); "
        "insert into tresk_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, aliquota, base_calculo, imposto_creditado, codigo_natureza_operacao) values "
        "(924011, 92401, 1, 2, 0, 0, 0, 1303), (924012, 92401, 1, 1, 25, 75.55, 18.88, 1353), "
        "(924013, 92401, 5, 1, 1.5, 75.55, 1.13, 1933), (924031, 92403, 1, 2, 0, 0, 0, 1303); "
        "insert into tresk_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, nota_saida, serie, "
        "sequencial_categoria_pedido, id_entidade, data_emissao, valor_total) values "
        "(92402, 920402, 1, 9102, 'T', 9222, 92001, date '2010-08-12', 42); "
        "insert into tresk_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, aliquota, base_calculo, imposto_debitado, codigo_natureza_operacao) values "
        "(924021, 92402, 1, 3, 0, 0, 0, 5307)"));
    for (int leiaute : {3, 2}) {
        dialogs::RecordingService dialogs;
        efd::Opcoes002 o = opcoes(leiaute);
        o.dataInicial = QDate(2010, 8, 1);
        o.dataFinal = QDate(2010, 8, 31);
        const QStringList f = gera(o);
        // 040 comes from the first ICMS row, although the second has a rate of 25, and 1353 is the
        // higher of the two ICMS codes. Id 1000012 gives 000012 and id 12345 gives 012345. The
        // amounts are those of the invoices; base and ICMS stay at 0,00 even where the tax row
        // holds 75.55 and 18.88.
        QStringList d590{line({"D590", "040", "1353", "0,00", "75,55", "0,00", "0,00", "0", "0", "0", "000012"}),
                         line({"D590", "040", "1303", "0,00", "30,00", "0,00", "0,00", "0", "0", "0", "012345"})};
        if (leiaute == 3) // layout 002 has profile "B", without exits
            d590 << line({"D590", "090", "5307", "0,00", "42,00", "0,00", "0,00", "0", "0", "0", ""});
        // Both lists are sorted because this test is about the content of the lines; the order of
        // documents has a test of its own.
        QStringList escritas = linesOf(f, QStringLiteral("D590"));
        escritas.sort();
        d590.sort();
        // One D500 for each D590 expected, so the exit has to be absent from both records in
        // layout 002.
        EXPECT_EQ(linesOf(f, QStringLiteral("D500")).size(), d590.size()) << leiaute;
        EXPECT_EQ(escritas, d590) << leiaute;
        // Not sorted here: 012345 stands before 000012, which is the order of the ids 12345 and
        // 1000012 and not that of the codes as text. The exit has no text and declares nothing.
        EXPECT_EQ(linesOf(f, QStringLiteral("0460")), (QStringList{line({"0460", "012345", "CONTA CURTA"}),
                                                                line({"0460", "000012", "CONTA AGOSTO"})}))
            << leiaute;
        expectFrame(f);
    }
}

// A closed month must come out the same every time, whatever the plan: documents recorded in an
// order that differs from their ids and days (and items from their numbers) still come out entries
// first, then exits, each by the day that puts it in the period and then by id; items by number;
// analytic lines by CST, CFOP and rate. Each layout is written twice, the second time with the
// planner kept off sequential scans and hashing.
TEST_F(First002Test, DocumentsComeInAFixedOrder)
{
    // The insertion order is mixed: exits and entries alternate, the exit of the 20th comes before
    // the ones of the 10th, and item 3 of note 920601 goes in first. Rows returned simply as
    // stored would therefore give a different file.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_ven.categoria_pedido (sequencial_categoria_pedido, categoria, livro_fiscal, "
        "id_modelo_documento_efd, efd_registroc100, efd_registroc170, efd_registroc190) values "
        "(9231, 'VENDA ORDEM 2010', 1, 1, 1, 1, 1); "
        "insert into tresk_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, livro_fiscal, "
        "id_modelo_documento_efd, efd_registroc100, efd_registroc190) values (9232, 'COMPRA ORDEM 2010', 1, 1, 1, 1); "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, uf_dest, valor_total) values "
        "(920603, 1, 1, 0, 1, '1', 1303, date '2010-05-10', date '2010-05-10', 'A', 9231, 'A', 92001, 'J', 'MS', 10), "
        "(920606, 1, 0, 1, 1, '1', 1306, date '2010-05-25', date '2010-05-25', 'A', 9232, 'A', 92001, 'J', 'MS', 10), "
        "(920601, 1, 1, 0, 1, '1', 1301, date '2010-05-20', date '2010-05-20', 'A', 9231, 'A', 92001, 'J', 'MS', 30), "
        "(920604, 1, 0, 1, 1, '1', 1304, date '2010-05-04', date '2010-05-04', 'A', 9232, 'A', 92001, 'J', 'MS', 10), "
        "(920602, 1, 1, 0, 1, '1', 1302, date '2010-05-10', date '2010-05-10', 'A', 9231, 'A', 92001, 'J', 'MS', 10); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms, base_calculo_icms, "
        "aliquota_icms, valor_icms) values "
        "(9206013, 920601, 3, 'ARZ5', 'ARROZ', 5102, 'UN', 1, 5, 5, '000', 5, 12, 0.6), "
        "(9206011, 920601, 1, 'ARZ5', 'ARROZ', 5405, 'UN', 1, 10, 10, '060', 0, 0, 0), "
        "(9206012, 920601, 2, 'ARZ5', 'ARROZ', 5102, 'UN', 1, 15, 15, '000', 15, 17, 2.55), "
        "(9206031, 920603, 1, 'ARZ5', 'ARROZ', 5102, 'UN', 1, 10, 10, '000', 10, 17, 1.7), "
        "(9206021, 920602, 1, 'ARZ5', 'ARROZ', 5102, 'UN', 1, 10, 10, '000', 10, 17, 1.7), "
        "(9206061, 920606, 1, null, 'ARROZ', 1102, 'UN', 1, 10, 10, '000', 10, 17, 1.7), "
        "(9206041, 920604, 1, null, 'ARROZ', 1102, 'UN', 1, 10, 10, '000', 10, 17, 1.7)"));
    // Entries of the 4th and 25th, then the exits. 1302 and 1303 share a day, so only their ids
    // decide between them. 1301 has the lowest id of all but the latest day among the exits and
    // comes last, which shows that the day weighs more than the id.
    const QStringList numeros{"1304", "1306", "1302", "1303", "1301"};
    // the C170 and C190 lines under document 1301
    const QStringList itens{"1|5405", "2|5102", "3|5102"};
    // Sorted by their own key and not by the items they come from: item 1 has CST 060 yet its line
    // is last, and the two 5102 lines are ordered by rate, 12 before 17.
    const QStringList analiticos{"000|5102|12,00", "000|5102|17,00", "060|5405|0,00"};
    for (int leiaute : {3, 2}) {
        for (bool semVarredura : {false, true}) {
            // Created before the export and alive until the end of the pass, so the planner
            // setting is in force while the run's queries are planned.
            efdtest::SemVarredura planos(semVarredura);
            dialogs::RecordingService dialogs;
            efd::Opcoes002 o = opcoes(leiaute);
            o.dataInicial = QDate(2010, 5, 1);
            o.dataFinal = QDate(2010, 5, 31);
            // Reduces block C to three lists: the document numbers of the whole block, and the
            // item and analytic lines of document 1301, the only one here with several of each.
            const efdtest::OrdemDoBlocoC escritos = efdtest::ordemDoBlocoC(gera(o), QStringLiteral("1301"));
            EXPECT_EQ(escritos.documentos, numeros) << leiaute << semVarredura;
            EXPECT_EQ(escritos.itens, itens) << leiaute << semVarredura;
            EXPECT_EQ(escritos.analiticos, analiticos) << leiaute << semVarredura;
            // gera() handed its lines straight to the reduction, so the file is read once more for
            // the frame check.
            expectFrame(readLines(o.caminhoArquivo));
        }
    }
}
