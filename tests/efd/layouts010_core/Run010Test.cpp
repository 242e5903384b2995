/*
 * Runs the EFD export of layouts 010 to 013 on demo companies, through its window or directly
 * through efd::Run010, then reads the text file back and compares its records with expected lines.
 * The helpers at the top split the file into lines, pick records by code and check the counts the
 * file declares about itself, so a test spells out just the records it is about. The fixture adds
 * its own periods once and gives each test a new connection, which fiscal::database() then works
 * on. The tests change shared demo tables through adminExec, so a test that alters a row others
 * read has to put it back. Where a window is used, FormShow, the box and radio settings and their
 * click handlers come before the run, and a RecordingService collects the dialogs.
 */
#include "DataModule.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"
#include "efd/current/Inconsistencias019.h"
#include "efd/layouts010/ExportacaoEFD010.h"
#include "efd/layouts010/Inconsistencias010.h"
#include "efd/layouts010/Run010.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Readable failures: lines as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

namespace {

using fiscaltest::TestDatabase;

// Builds a record as the file holds it, with a bar at both ends: {"B001", "1"} gives |B001|1|.
// Because of the leading bar, section 0 of a line is empty and the record code is section 1.
QString line(const QStringList& fields) { return u'|' + fields.join(u'|') + u'|'; }

// An unreadable file gives an empty list, so callers must check the size or use value(0) before
// they index into the result. The checks here are EXPECT because a fatal ASSERT can't be used in a
// function that returns a value.
QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')); // CR LF everywhere
    // Each byte becomes one character, so accented text such as "Avenida Ceará" matches the
    // expected lines only if the run wrote the file in Latin-1.
    QStringList l = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // The CR LF that ends the last record leaves an empty string after the split. It has to go,
    // since the size of this list is compared with the line count in record 9999.
    l.removeLast();
    return l;
}

QString code(const QString& l) { return l.section(u'|', 1, 1); }

// Matches by the start of the code and keeps the file's order: "H" takes the whole of block H,
// "030" takes 0300 and 0305 as they alternate, and a full code takes one record type.
QStringList linesOf(const QStringList& file, const QString& prefix)
{
    QStringList r;
    for (const QString& l : file)
        if (code(l).startsWith(prefix))
            r << l;
    return r;
}

// Block 9 against the file itself: one 9900 line per record type with its line count, 9990
// with the lines of block 9, 9999 with every line.
void expectBlock9Counts(const QStringList& file)
{
    // Counts what is really in the file, block 9 included, so 9900, 9990 and 9999 need 9900 lines
    // of their own.
    QHash<QString, int> counts;
    for (const QString& l : file)
        ++counts[code(l)];
    QHash<QString, int> declared;
    int block9 = 0;
    for (const QString& l : file) {
        if (code(l).startsWith(u'9'))
            ++block9;
        if (code(l) == QLatin1String("9900"))
            declared.insert(l.section(u'|', 2, 2), l.section(u'|', 3, 3).toInt());
    }
    // Equal sizes, together with the loop below, also rule out a 9900 line for a type the file
    // lacks. A type without its 9900 line reads as 0 from value() and fails, since a counted type
    // has at least 1.
    EXPECT_EQ(declared.size(), counts.size());
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        EXPECT_EQ(declared.value(it.key()), it.value()) << it.key().toStdString();
    // Guards the two lookups from the end, which need two lines. The ASSERT leaves just this
    // helper; the calling test goes on.
    ASSERT_GE(file.size(), 2);
    // The count takes in 9990 itself and the 9999 after it, as both codes start with 9.
    EXPECT_EQ(file.at(file.size() - 2), line({"9990", QString::number(block9)}));
    EXPECT_EQ(file.last(), line({"9999", QString::number(file.size())}));
}

// Every block opened by its x001 and closed by its x990 with the block's line count.
QStringList blocksInOrder(const QStringList& file)
{
    // Collects one character per block, so the joined result, such as "0CDEGHK19", shows in one
    // comparison which blocks were written and in what order.
    QStringList blocks;
    int start = 0;
    for (int i = 0; i < file.size(); ++i) {
        const QString c = code(file[i]);
        // Block 0 is counted from 0000, so its 0001 must not move the start. In the month without
        // documents 0000 is at index 0 and 0990 at index 4, which gives 4 - 0 + 1 = 5, the number
        // in that 0990 line.
        if (c.endsWith(QLatin1String("001")) || c == QLatin1String("0000")) {
            if (c == QLatin1String("0001"))
                continue;
            blocks << c.left(1);
            start = i;
        }
        // 9990 is left out because it also counts the 9999 that follows it, one more than this
        // formula gives; expectBlock9Counts checks it.
        if (c.endsWith(QLatin1String("990")) && c != QLatin1String("9990")) {
            EXPECT_EQ(file[i], line({c, QString::number(i - start + 1)}));
        }
    }
    return blocks;
}

// Demo company 4 (São Paulo) in a month without documents, and a company whose postcode is
// unknown (no accountant row for the run).
class Run010Test : public ::testing::Test {
protected:
    // Runs once for the whole suite, so periods 901 and 904 and company 99 are there for every
    // test and must not be deleted by one. Without a database it inserts nothing.
    static void SetUpTestSuite()
    {
        if (!TestDatabase::available())
            return;
        // The accountant's name has a double space and a trailing one, and the CPF and CRC carry
        // punctuation. Record 0100 in kBloco0SemDocumentos expects them cleaned: 1SP234567/O-3
        // becomes 1SP234567O3.
        fiscaltest::adminExec(QStringLiteral(
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "data_final, atividade_preponderante, nome_contador, cpf_contador, crc_contador) values "
            "(901, 4, 'P', 2026, 1, date '2026-01-01', date '2026-01-31', 2, 'PATRICIA HELENA  DOS SANTOS ', "
            "'715.203.948-88', '1SP234567/O-3'); "
            "insert into tresk_fis.empresa (codigo_empresa, razao_social, tipo_pessoa, cgc, uf) "
            "values (99, 'SEM CEP LTDA', 'J', '41932805000150', 'SP'); "
            "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
            "data_final) values (904, 99, 'P', 2026, 1, date '2026-01-01', date '2026-01-31')"));
    }
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        fiscal::startUp();
        // The fixture owns this raw connection. DBSync hands it to the application, and the
        // windows and runs under test then reach it through fiscal::database().
        host = TestDatabase::instance().rawHandle();
        fiscal::DBSync(host);
        // Several tests count all inventory rows of company 4, so a list stored by an earlier test
        // has to be gone before the next one starts.
        fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa = '4'"));
    }
    void TearDown() override
    {
        // The handle is still null when SetUp stopped at the database check, as TearDown runs even
        // then. Detaching comes before PQfinish so that fiscal::database() isn't left holding a
        // closed connection.
        if (host) {
            fiscal::database().detach();
            PQfinish(host);
        }
    }
    PGconn* host = nullptr;
    // GoogleTest builds a new fixture object for each test, so each has its own folder, and
    // QTemporaryDir removes it with the files in it.
    QTemporaryDir dir;
};

// Block 0 of company 4 after its 0000 line. The 5 in 0990 counts that 0000 line and the four
// records here, so adding a record to this list means raising it.
const QStringList kBloco0SemDocumentos{
    line({"0001", "0"}),
    line({"0005", "PAULISTA ALIMENTOS", "13015002", "RUA BARAO DE JAGUARA", "1120", "", "CENTRO", "1932364410", "",
          "contabil@paulistaalimentos.com.br"}),
    line({"0100", "PATRICIA HELENA DOS SANTOS", "71520394888", "1SP234567O3", "", "", "", "", "", "", "", "",
          "patricia.santos@santoscontabil.com.br",
          "3509502"}),
    line({"0990", "5"}),
};

// Only the layout version and the purpose of the file vary; the period and the company's data are
// those of company 4 in January 2026.
QString linha0000(const char* codVer, const char* codFin)
{
    return line({"0000", codVer, codFin, "01012026", "31012026", "PAULISTA DISTRIBUIDORA DE ALIMENTOS LTDA",
                 "41932805000150", "", "SP", "244187561216", "3509502", "2187436", "", "B", "1"});
}

// The window of each layout writes the month: block 0 field by field, the blocks in the file's
// order framed by their openers and closers, block H without inventory, and block 9.
TEST_F(Run010Test, MesSemDocumentosPelaJanelaDeCadaLeiaute)
{
    using Cria = std::function<std::unique_ptr<fiscal::TF_ExportacaoEFD010>(const QString&)>;
    // Each window class is given no layout number, so the version in record 0000 shows that the
    // class picks its own. The block strings differ in one place: just 013 writes block B.
    const struct {
        const char* codVer;
        const char* titulo;
        const char* blocos;
        Cria cria;
    } casos[] = {
        {"013", "Escrituração Fiscal Digital - V. 3.0.1", "0BCDEGHK19",
         [](const QString& p) {
             return std::make_unique<fiscal::TF_ExportacaoEFD301>(nullptr, 4, 901, 0, QDate(2026, 1, 1),
                                                                  QDate(2026, 1, 31), p, QVariant());
         }},
        {"012", "Escrituração Fiscal Digital - V. 2.0.21", "0CDEGHK19",
         [](const QString& p) {
             return std::make_unique<fiscal::TF_ExportacaoEFD221>(nullptr, 4, 901, 0, QDate(2026, 1, 1),
                                                                  QDate(2026, 1, 31), p, QVariant());
         }},
        {"011", "Escrituração Fiscal Digital - V. 2.0.19", "0CDEGHK19",
         [](const QString& p) {
             return std::make_unique<fiscal::TF_ExportacaoEFD219>(nullptr, 4, 901, 0, QDate(2026, 1, 1),
                                                                  QDate(2026, 1, 31), p, QVariant());
         }},
        {"010", "Escrituração Fiscal Digital - V. 2.0.18", "0CDEGHK19",
         [](const QString& p) {
             return std::make_unique<fiscal::TF_ExportacaoEFD218>(nullptr, 4, 901, 0, QDate(2026, 1, 1),
                                                                  QDate(2026, 1, 31), p, QVariant());
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codVer);
        const QString path = dir.filePath(QStringLiteral("EFD-%1.txt").arg(QLatin1String(c.codVer)));
        // A new recorder for each case keeps texts() to the dialogs of one window. It is declared
        // before the window and so outlives it.
        dialogs::RecordingService dialogs;
        // The path is passed with blanks around it while the file is read back from the plain
        // path, so the export has to trim what it is given.
        auto w = c.cria(QStringLiteral("  ") + path + QStringLiteral(" "));
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.titulo));
        w->FormShow();
        // With the inventory box unchecked, the base date can't be edited and dataBase() gives a
        // null date, not the last day of the period.
        EXPECT_FALSE(w->cxdDataBase->isEnabled());
        EXPECT_TRUE(w->dataBase().isNull());
        w->ExecutaEventoImprimeFilho();
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Processamento Concluído!")});

        const QStringList file = readLines(path);
        ASSERT_GT(file.size(), 10);
        // The first five lines are compared whole: 0000 and the four of kBloco0SemDocumentos. Any
        // further record in block 0 would push 0990 out of place and fail.
        EXPECT_EQ(file.mid(0, 5), QStringList{linha0000(c.codVer, "0")} + kBloco0SemDocumentos);
        EXPECT_EQ(blocksInOrder(file).join(QString()), QString::fromLatin1(c.blocos));
        if (QLatin1String(c.codVer) == QLatin1String("013")) {
            // The 1 in the opener marks a block without data, so the opener and the closer are its
            // two lines. Block H below is the same, while 9001 carries 0 because block 9 has
            // records.
            EXPECT_EQ(linesOf(file, QStringLiteral("B")), (QStringList{line({"B001", "1"}), line({"B990", "2"})}));
        }
        EXPECT_EQ(linesOf(file, QStringLiteral("H")), (QStringList{line({"H001", "1"}), line({"H990", "2"})}));
        EXPECT_EQ(linesOf(file, QStringLiteral("9001")), QStringList{line({"9001", "0"})});
        expectBlock9Counts(file);

        // A second run in the same window writes the same file: nothing accumulates.
        w->ExecutaEventoImprimeFilho();
        // Compares the whole file, so counters, item lists or block 9 totals carried over from the
        // first run would show here.
        EXPECT_EQ(readLines(path), file);
    }
}

// Sets each choice away from its first entry and checks that opcoes() carries it over by index:
// radio item 3 becomes valorUnitario 3, and the second purpose button becomes finalidade 1. The
// run at the end checks that the purpose reaches record 0000.
TEST_F(Run010Test, FinalidadeSubstitutaEOpcoesDaJanela)
{
    const QString path = dir.filePath(QStringLiteral("EFD-sub.txt"));
    fiscal::TF_ExportacaoEFD301 w(nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31), path, QVariant());
    w.FormShow();
    w.cxRadioGroup1->buttons[1]->setChecked(true);
    w.cxRadioGroup2ValorUnitario->setItemIndex(3);
    w.cxRadioGroup3->setItemIndex(1);
    w.CheckBox2->setChecked(true);
    // setChecked does not emit clicked(), so here and in the other tests the handler is called by
    // hand after the box changes.
    w.CheckBox2Click();
    w.cxdDataBase->setDate(QDate(2026, 1, 20));
    const efd::Opcoes010 o = w.opcoes();
    EXPECT_EQ(o.leiaute, 13);
    EXPECT_EQ(o.finalidade, 1);
    EXPECT_TRUE(o.blocoH);
    EXPECT_EQ(o.dataBase, QDate(2026, 1, 20));
    EXPECT_EQ(o.valorUnitario, 3);
    EXPECT_EQ(o.opcaoInclusao, 1);
    EXPECT_TRUE(o.naoIncluirInativos);
    EXPECT_TRUE(o.editarItensH010); // no block K in this period: editing comes on

    // The inventory is switched off again, so the run that follows needs no stored list and just
    // the purpose in the first line is looked at.
    w.CheckBox2->setChecked(false);
    w.CheckBox2Click();
    {
        dialogs::RecordingService dialogs;
        w.ExecutaEventoImprimeFilho();
    }
    // value(0) gives an empty string when no file was written, which fails the comparison instead
    // of reading past the end of the list.
    EXPECT_EQ(readLines(path).value(0), linha0000("013", "1"));
}

// The inventory box locks hand editing when the period falls under block K: layout 010 by the
// period's switch, later layouts by the company's block K start against the base date.
TEST_F(Run010Test, TravaDaEdicaoPeloBlocoK)
{
    // Sets both sources of the lock: the switch on period 905, which layout 010 reads, and a block
    // K start of 15 February for the company, which the later layouts compare with the base date.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
        "data_final, gera_bloco_k) values (905, 4, 'P', 2026, 2, date '2026-02-01', date '2026-02-28', 1); "
        "update tresk_fis.empresa set data_vigencia_bloco_k = date '2026-02-15' where codigo_empresa = 4"));
    // For layout 11 the base date 28 February is past the start of 15 February and locks, while 10
    // February comes before it and doesn't. The layout 13 case has the base date on the start day
    // itself, which already counts as under block K.
    const struct {
        int leiaute;
        QDate base;
        bool travada;
    } casos[] = {
        {10, QDate(2026, 2, 28), true},
        {11, QDate(2026, 2, 28), true},
        {11, QDate(2026, 2, 10), false},
        {13, QDate(2026, 2, 15), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leiaute);
        fiscal::TF_ExportacaoEFD010 w(c.leiaute, nullptr, 4, 905, 0, QDate(2026, 2, 1), QDate(2026, 2, 28),
                                      QStringLiteral("x"), QVariant());
        w.FormShow();
        w.CheckBox2->setChecked(true);
        // The date has to be in place before the click handler runs, because the lock checked
        // below depends on it.
        w.cxdDataBase->setDate(c.base);
        w.CheckBox2Click();
        if (c.leiaute == 10)
            EXPECT_EQ(w.dataBase(), QDate(2026, 2, 28)); // 010 always takes the period's last day
        else
            EXPECT_EQ(w.dataBase(), c.base);
        // The lock shows in three controls: the edit box is unchecked and disabled, and the button
        // that adds a product is hidden. Processing the inventory stays possible, so SpeedButton1
        // is enabled in both states.
        EXPECT_EQ(w.chkRegistroH010->isChecked(), !c.travada);
        EXPECT_EQ(w.chkRegistroH010->isEnabled(), !c.travada);
        EXPECT_EQ(w.b_AdicionaProduto->isHidden(), c.travada);
        EXPECT_TRUE(w.SpeedButton1->isEnabled());
    }
    // Other tests count on company 4 having no block K start, since hand editing would otherwise
    // be locked for them too.
    fiscaltest::adminExec(QStringLiteral("update tresk_fis.empresa set data_vigencia_bloco_k = null where codigo_empresa = 4; "
                                         "delete from tresk_fis.apuracao_icms where id_apuracao_icms = 905"));
}

// Block H from the stored list (editing on, "Último Processamento"): the pass before record 0000
// lists its items, units and third-party holder in block 0, and H005 carries the total.
TEST_F(Run010Test, BlocoHDaListaSalvaEBloco0DosSeusItens)
{
    // The first row has no stored total, so its 185,00 has to come from 10 x 18.5; the second
    // brings its own 61, and H005 adds them to 246,00. The unit 'RS ' is stored with a trailing
    // blank and must come out as RS in 0190, 0200 and H010.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, cod_item, "
        "descricao, unid, qtd, vl_unit, vl_item, ind_prop, cod_part, codigo_almoxarifado) values "
        "(nextval('tresk_fis.sq_inventario_efd'), '4', date '2026-01-01', date '2026-01-31', date '2026-01-31', "
        "'10010', 'ARROZ TIPO 1 PANTANAL 5KG', 'PC', 10, 18.5, null, 0, 0, 4), "
        "(nextval('tresk_fis.sq_inventario_efd'), '4', date '2026-01-01', date '2026-01-31', date '2026-01-31', "
        "'M2001', 'Papel sulfite A4 75 g', 'RS ', 3, 20.333333, 61, 1, 109, 31), "
        // another base date of the period: not the list of this run
        "(nextval('tresk_fis.sq_inventario_efd'), '4', date '2026-01-01', date '2026-01-31', date '2026-01-15', "
        "'10020', 'FEIJAO', 'PC', 5, 1, 5, 0, 0, 4)"));
    // The run is started without a window, so the options a user would choose are filled in here.
    // The base date has to equal data_base of the rows above, or they would not belong to this
    // run's list.
    efd::Opcoes010 o;
    o.blocoH = true;
    o.editarItensH010 = true;
    o.opcaoInclusao = 1;
    o.dataBase = QDate(2026, 1, 31);
    // Entity 109 appears in block 0 solely as holder of the second item, as the month has no
    // documents. The first item has cod_part 0, which means no holder and leaves the field empty
    // in H010.
    const QString p0150 = line({"0150", "109", "Transportadora Serra de Maracaju Ltda", "01058", "69012386000158", "",
                                "284567132", "5002704", "", "Avenida Ceará", "2010", "", "Jardim dos Estados"});
    // Besides the holder, the two layouts differ in the 0200 line, which has 13 fields in layout
    // 13 and 12 in layout 10, without the empty field at the end.
    const struct {
        int leiaute;
        QStringList b0150;
        QStringList b0200;
        QStringList h010;
    } casos[] = {
        {13,
         {p0150},
         {line({"0200", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "7891234500019", "", "PC", "04", "10063021", "", "10", "",
                "17,00", ""}),
          line({"0200", "M2001", "Papel sulfite A4 75 g", "", "", "RS", "07", "48025610", "", "48", "", "17,00", ""})},
         {line({"H010", "10010", "PC", "10,000", "18,500000", "185,00", "0", "", "", "246", "185,00"}),
          line({"H010", "M2001", "RS", "3,000", "20,333333", "61,00", "1", "109", "", "246", "61,00"})}},
        // the older layouts store no holder: no participant, empty ownership fields
        {10,
         {},
         {line({"0200", "10010", "ARROZ TIPO 1 PANTANAL 5KG", "7891234500019", "", "PC", "04", "10063021", "", "10", "",
                "17,00"}),
          line({"0200", "M2001", "Papel sulfite A4 75 g", "", "", "RS", "07", "48025610", "", "48", "", "17,00"})},
         {line({"H010", "10010", "PC", "10,000", "18,500000", "185,00", "", "", "", "246", "185,00"}),
          line({"H010", "M2001", "RS", "3,000", "20,333333", "61,00", "", "", "", "246", "61,00"})}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leiaute);
        o.leiaute = c.leiaute;
        const QString path = dir.filePath(QStringLiteral("EFD-H%1.txt").arg(c.leiaute));
        efd::Run010(fiscal::database(), 4, 901, QDate(2026, 1, 1), QDate(2026, 1, 31), path, o).execute();
        const QStringList file = readLines(path);
        EXPECT_EQ(linesOf(file, QStringLiteral("0150")), c.b0150);
        EXPECT_EQ(linesOf(file, QStringLiteral("0190")),
                  (QStringList{line({"0190", "PC", "Pacote"}), line({"0190", "RS", "Resma"})}));
        EXPECT_EQ(linesOf(file, QStringLiteral("0200")), c.b0200);
        // H990 counts the block's five lines: H001, H005, the two H010 and itself.
        const QStringList blocoH = QStringList{line({"H001", "0"}), line({"H005", "31012026", "246,00", "01"})}
                                   + c.h010 + QStringList{line({"H990", "5"})};
        EXPECT_EQ(linesOf(file, QStringLiteral("H")), blocoH);
        expectBlock9Counts(file);
    }
}

// Processing the inventory rewrites the stored list of the period: the system's values (in
// layout 013 per warehouse, with ownership and holder), the last processing kept as it is, or
// nothing.
TEST_F(Run010Test, ProcessamentoDoInventarioGravaAListaSalva)
{
    // Sums up the stored list as row count, rows with a holder, rows with a warehouse, distinct
    // base dates and total. count(column) skips nulls, so it equals the row count only if every
    // row has the value; coalesce makes the total of an empty list 0.
    const auto linhas = [] {
        db::Query q(fiscal::database(),
                    QStringLiteral("select count(*) n, count(cod_part) cod_part, count(codigo_almoxarifado) almox, "
                                   "count(distinct data_base) bases, coalesce(sum(vl_item), 0) total "
                                   "from tresk_fis.inventario_efd where empresa = '4'"));
        q.open();
        return std::tuple{q[QStringLiteral("n")].asInteger(), q[QStringLiteral("cod_part")].asInteger(),
                          q[QStringLiteral("almox")].asInteger(), q[QStringLiteral("bases")].asInteger(),
                          q[QStringLiteral("total")].asFloat()};
    };
    // a row of another base date goes whatever the option
    const QString outraBase = QStringLiteral(
        "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, "
        "cod_item, descricao, unid, qtd, vl_unit, vl_item) values (nextval('tresk_fis.sq_inventario_efd'), '4', "
        "date '2026-01-01', date '2026-01-31', date '2026-01-10', 'X', 'X', 'UN', 1, 1, 1)");
    for (int leiaute : {13, 12}) {
        SCOPED_TRACE(leiaute);
        // Each layout starts from a single row of another base date. After processing, one
        // distinct base date together with the other checks shows that this row went and new ones
        // came.
        fiscaltest::adminExec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa = '4'"));
        fiscaltest::adminExec(outraBase);
        fiscal::TF_ExportacaoEFD010 w(leiaute, nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31),
                                      QStringLiteral("x"), QVariant());
        w.FormShow();
        w.CheckBox2->setChecked(true);
        w.CheckBox2Click();
        dialogs::RecordingService dialogs;
        // The entries of this group are, by index, 0 to store the system's values, 1 to keep the
        // last processing and 2 to leave the list empty; the three clicks below go through them in
        // that order.
        w.cxRadioGroup3->setItemIndex(0);
        w.SpeedButton1Click();
        const auto [n, codPart, almox, bases, total] = linhas();
        EXPECT_GT(n, 0);
        EXPECT_EQ(bases, 1);
        EXPECT_GT(total, 0);
        // Layout 13 fills holder and warehouse in every row, so both counts equal n. Layout 12
        // stores neither, so both are 0.
        EXPECT_EQ(codPart, leiaute == 13 ? n : 0);
        EXPECT_EQ(almox, leiaute == 13 ? n : 0);
        EXPECT_EQ(w.Q_InventarioEFD->recordCount(), n); // the grid shows the new list
        EXPECT_TRUE(w.b_AdicionaProduto->isEnabled());

        // the last processing of the base date stays as it is
        fiscaltest::adminExec(QStringLiteral("update tresk_fis.inventario_efd set vl_item = 1 where empresa = '4'"));
        // Each total was just set to 1, so a sum equal to the row count afterwards proves the rows
        // were kept; a recalculation would bring the system's values back.
        w.cxRadioGroup3->setItemIndex(1);
        w.SpeedButton1Click();
        EXPECT_EQ(std::get<0>(linhas()), n);
        EXPECT_EQ(std::get<4>(linhas()), static_cast<double>(n));

        w.cxRadioGroup3->setItemIndex(2);
        w.SpeedButton1Click();
        EXPECT_EQ(std::get<0>(linhas()), 0);
        // One recorder serves all three clicks, and each leaves one dialog. The third, at index 2,
        // is the question about deleting the last processing.
        ASSERT_EQ(dialogs.shown.size(), 3u);
        EXPECT_EQ(dialogs.shown[2].text, QStringLiteral("A Opção de Inclusão escolhida irá APAGAR os dados do Último "
                                                        "Processamento feito para esta Empresa e Período. Deseja "
                                                        "Continuar?"));
    }

    // Declining the question changes nothing.
    fiscaltest::adminExec(outraBase);
    fiscal::TF_ExportacaoEFD301 w(nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31), QStringLiteral("x"),
                                  QVariant());
    w.CheckBox2->setChecked(true);
    w.CheckBox2Click();
    w.cxRadioGroup3->setItemIndex(2);
    dialogs::RecordingService dialogs;
    dialogs.answers = {dialogs::No};
    // A refusal leaves through db::Abort before anything is written. Even the row of the other
    // base date, which any accepted processing removes, is still there, hence the count of 1.
    EXPECT_THROW(w.SpeedButton1Click(), db::Abort);
    EXPECT_EQ(std::get<0>(linhas()), 1);
}

// The record types of block 0 in the file's order.
const QStringList kOrdemBloco0{"0000", "0001", "0005", "0015", "0100", "0150", "0190", "0200", "0210", "0220",
                               "0300", "0305", "0400", "0450", "0460", "0500", "0600", "0990"};

// A demo month with documents (company 4, December 2024) in the newest
// layout and the oldest: block 0 in its record order, with 0210 and 0220 under their 0200 line,
// every unit of 0200 listed in 0190, every block framed, block 9 counting the file.
TEST_F(Run010Test, MesDeDemonstracaoEmDoisLeiautes)
{
    // Walks block 0 once, keeping the position of the last record type, the last 0200 line and the
    // units seen so far. The newest and the oldest layout go through the same checks, with the
    // differences tested by number.
    for (int leiaute : {13, 10}) {
        SCOPED_TRACE(leiaute);
        efd::Opcoes010 o;
        o.leiaute = leiaute;
        const QString path = dir.filePath(QStringLiteral("EFD-demo%1.txt").arg(leiaute));
        efd::Run010(fiscal::database(), 4, 3, QDate(2024, 12, 1), QDate(2024, 12, 31), path, o).execute();
        const QStringList file = readLines(path);
        const QStringList bloco0 = linesOf(file, QStringLiteral("0"));
        ASSERT_FALSE(bloco0.isEmpty());
        int anterior = -1;
        QString ultimoItem;
        QStringList unidades;
        for (const QString& l : bloco0) {
            // A code that isn't in kOrdemBloco0 gives -1 and stops the test at the next line, so a
            // new record type of block 0 has to be added to that list first.
            const int ordem = static_cast<int>(kOrdemBloco0.indexOf(code(l)));
            ASSERT_GE(ordem, 0) << l.toStdString();
            // 0210 and 0220 repeat under each item, so they stay out of the order check. If 0220
            // (position 9) were remembered, the next 0200 (position 7) would look out of order.
            const bool filho = code(l) == QLatin1String("0210") || code(l) == QLatin1String("0220");
            if (filho) {
                EXPECT_FALSE(ultimoItem.isEmpty()) << l.toStdString(); // under a 0200 line
            } else {
                EXPECT_GE(ordem, anterior) << l.toStdString();
            }
            if (!filho)
                anterior = ordem;
            if (code(l) == QLatin1String("0200"))
                ultimoItem = l;
            // 0190 comes before 0200 in the order checked above, so the list of units is complete
            // when the first item line looks its unit up.
            if (code(l) == QLatin1String("0190"))
                unidades << l.section(u'|', 2, 2);
            if (code(l) == QLatin1String("0200")) {
                // A line has one bar more than it has fields: 13 fields from layout 011 on make 14
                // bars, and the 12 fields of layout 010 make 13.
                EXPECT_EQ(l.count(u'|'), leiaute >= 11 ? 14 : 13) << l.toStdString();
                EXPECT_TRUE(unidades.contains(l.section(u'|', 6, 6))) << l.toStdString();
            }
            if (code(l) == QLatin1String("0220")) {
                EXPECT_GE(leiaute, 11);
            }
        }
        // The number is padded to three digits, so layout 13 is expected as "013".
        EXPECT_EQ(linesOf(file, QStringLiteral("0000")).value(0).section(u'|', 2, 2),
                  QStringLiteral("%1").arg(leiaute, 3, 10, QLatin1Char('0')));
        EXPECT_FALSE(linesOf(file, QStringLiteral("0150")).isEmpty());
        EXPECT_EQ(blocksInOrder(file).join(QString()),
                  leiaute >= 13 ? QStringLiteral("0BCDEGHK19") : QStringLiteral("0CDEGHK19"));
        expectBlock9Counts(file);
    }
}

// A month with CIAP instalments (company 1, May 2025) lists its assets with their use, their
// account and cost centres.
TEST_F(Run010Test, BensDoCiapNoBloco0)
{
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
        "data_final, nome_contador, cpf_contador, crc_contador) values "
        "(907, 1, 'P', 2025, 5, date '2025-05-01', date '2025-05-31', 'X', '1', '1')"));
    // The entry behind the first asset (November 2024) carries a unit that no item of the month
    // names: record 0190 lists it all the same.
    const QString unidade = fiscal::database()
                                .selectValue(QStringLiteral("select unidade_medida from tresk_nfe.item_nota "
                                                            "where id_item_nota = 85011"))
                                .toString();
    fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set unidade_medida = 'CX' where id_item_nota = 85011"));
    efd::Opcoes010 o;
    o.leiaute = 12;
    const QString path = dir.filePath(QStringLiteral("EFD-ciap.txt"));
    efd::Run010(fiscal::database(), 1, 907, QDate(2025, 5, 1), QDate(2025, 5, 31), path, o).execute();
    // nullif turns the empty string back into null, so an entry that had no unit gets none. The
    // row is restored before the file is checked, and failed expectations below can't keep it from
    // happening.
    fiscaltest::adminExec(QStringLiteral("update tresk_nfe.item_nota set unidade_medida = nullif('%1', '') "
                                         "where id_item_nota = 85011")
                              .arg(unidade));
    const QStringList file = readLines(path);
    EXPECT_TRUE(linesOf(file, QStringLiteral("0190")).contains(line({"0190", "CX", "Caixa"})));
    // Each asset's 0300 is followed at once by its own 0305. Since linesOf keeps the file's order,
    // the comparison fails if the pairs are split up or swapped.
    const QStringList esperado{
        line({"0300", "000101", "1", "EMPILHADEIRA ELETRICA 2,5 T", "", "1.2.3.01.0001", "48"}),
        line({"0305", "LOG", "Movimentação de paletes no depósito de expedição", "120"}),
        line({"0300", "000102", "1", "BALANCA RODOVIARIA ELETRONICA 80 T", "", "1.2.3.01.0001", "48"}),
        line({"0305", "REC", "Pesagem das cargas recebidas e expedidas", "240"}), // 20 years
    };
    EXPECT_EQ(linesOf(file, QStringLiteral("030")), esperado);
    // the CIAP account, and the telephone account that the month's D500 names (no creation date:
    // the period end)
    EXPECT_EQ(linesOf(file, QStringLiteral("0500")),
              (QStringList{line({"0500", "03012022", "01", "A", "5", "1.2.3.01.0001", "MAQUINAS E EQUIPAMENTOS"}),
                           line({"0500", "31052025", "04", "A", "4", "3.2.01.004", "DESPESAS COM TELEFONIA"})}));
    QStringList centros = linesOf(file, QStringLiteral("0600"));
    // Sorting takes the order of the cost centres out of the comparison; the content and number of
    // the lines still have to match.
    centros.sort();
    EXPECT_EQ(centros, (QStringList{line({"0600", "03012022", "LOG", "LOGÍSTICA E EXPEDIÇÃO"}),
                                    line({"0600", "03012022", "REC", "RECEBIMENTO DE MERCADORIAS"})}));
    expectBlock9Counts(file);
}

// The registration written for a participant: checked only for firms not of origin "FE" while
// the setting is on; a rejected one gives way to the entity's own, which goes to key 7 when
// it is rejected too.
TEST_F(Run010Test, EscolhaDaInscricaoEstadual)
{
    // The run is never executed; it just gives the function under test its context. One object
    // serves all cases while the setting changes between them, so the setting has to be read
    // afresh at each call.
    efd::Run010 run(fiscal::database(), 4, 901, QDate(2026, 1, 1), QDate(2026, 1, 31), dir.filePath("x.txt"), {});
    // Counts the rejections noted for entity 109 under key 7, the rows that the inconsistency
    // report later lists.
    const auto chave7 = [] {
        return fiscal::database()
            .selectValue(QStringLiteral("select count(*) from tresk.clausula_in where chave = 7 and numero = 109"))
            .toInt();
    };
    fiscaltest::adminExec(QStringLiteral("delete from tresk.clausula_in where chave = 7"));
    // In the fifth case 111 is rejected and the entity's 284567132 is valid, so that one is
    // written and nothing is noted. In the last case both 111 and 222 fail: 222 is written all the
    // same, and one row goes to key 7.
    const struct {
        int validar;
        const char* tipo;
        const char* origem;
        const char* inscricao;
        const char* cadastro; // the entity's own registration
        const char* esperado;
        int rejeitados;
    } casos[] = {
        {0, "J", "NF", "111", "284567132", "111", 0},       // setting off
        {1, "F", "NF", "111", "284567132", "111", 0},       // not a firm
        {1, "J", "FE", "111", "284567132", "111", 0},       // livestock origin
        {1, "J", "NF", "284567132", "284567132", "284567132", 0},
        {1, "J", "NF", "111", "284567132", "284567132", 0}, // the entity's own is valid
        {1, "J", "NF", "111", "222", "222", 1},             // both rejected
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set validar_inscricao_estadual = %1; "
                                             "update tresk_ven.entidade set rg_inscricao = '%2' where id_entidade = 109")
                                  .arg(c.validar)
                                  .arg(QLatin1String(c.cadastro)));
        // The count is compared before and after the call, so rows left by an earlier case don't
        // matter.
        const int antes = chave7();
        EXPECT_EQ(efd::escolheInscricaoEstadual010(run, QString::fromLatin1(c.tipo), QString::fromLatin1(c.origem),
                                                   QStringLiteral("MS"), QString::fromLatin1(c.inscricao), 109.0),
                  QString::fromLatin1(c.esperado));
        EXPECT_EQ(chave7() - antes, c.rejeitados);
    }
    // Entity 109 must get this registration back, because the 0150 line and the inconsistency
    // report expected in other tests contain it.
    fiscaltest::adminExec(QStringLiteral("update tresk.config_tresk set validar_inscricao_estadual = 0; "
                                         "update tresk_ven.entidade set rg_inscricao = '284567132' "
                                         "where id_entidade = 109"));
}

// The run writes block H from the list the window processed and then waits for the next
// processing before it runs again.
TEST_F(Run010Test, BlocoHDaListaProcessadaPelaJanela)
{
    const QString path = dir.filePath(QStringLiteral("EFD-proc.txt"));
    fiscal::TF_ExportacaoEFD301 w(nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31), path, QVariant());
    w.FormShow();
    w.CheckBox2->setChecked(true);
    w.CheckBox2Click();
    // With editing on, block H comes from the stored list, which is what this test compares the
    // file with.
    ASSERT_TRUE(w.chkRegistroH010->isChecked());
    dialogs::RecordingService dialogs;
    // The system's values are stored first, and the second processing then runs with "keep". The
    // file must therefore show the rows of the first click.
    w.cxRadioGroup3->setItemIndex(0);
    w.SpeedButton1Click();
    w.cxRadioGroup3->setItemIndex(1);
    w.cxRadioGroup3Click();
    w.SpeedButton1Click(); // the last processing stays
    // Reads the expected numbers from the table after processing instead of fixing them here.
    // Layout 13 stores a row per warehouse, so items are counted by distinct code, and rows
    // without a positive quantity are left out.
    db::Query salvo(fiscal::database(),
                    QStringLiteral("select count(distinct cod_item) itens, sum(vl_item) total from tresk_fis.inventario_efd "
                                   "where empresa = '4' and qtd > 0"));
    salvo.open();
    const int itens = static_cast<int>(salvo[QStringLiteral("itens")].asInteger());
    ASSERT_GT(itens, 0);
    // The file writes amounts with two decimals and a decimal comma, so the sum is brought into
    // that form before it is compared.
    const QString total = QString::number(salvo[QStringLiteral("total")].asFloat(), 'f', 2).replace(u'.', u',');

    w.ExecutaEventoImprimeFilho();
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Processamento Concluído!"));
    const QStringList file = readLines(path);
    EXPECT_EQ(linesOf(file, QStringLiteral("H005")), QStringList{line({"H005", "31012026", total, "01"})});
    EXPECT_EQ(linesOf(file, QStringLiteral("H010")).size(), itens);
    EXPECT_EQ(linesOf(file, QStringLiteral("0200")).size(), itens); // no document names other items
    expectBlock9Counts(file);
    EXPECT_FALSE(w.B_Imprime->isEnabled());
}

// A row added in the grid looks its item up and is stored at once, its total unrounded.
TEST_F(Run010Test, ItemIncluidoNaGradeEGravadoNaHora)
{
    fiscal::TF_ExportacaoEFD301 w(nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31), QStringLiteral("x"),
                                  QVariant());
    w.FormShow();
    w.CheckBox2->setChecked(true);
    w.CheckBox2Click();
    w.cxRadioGroup3->setItemIndex(2);
    dialogs::RecordingService dialogs;
    w.SpeedButton1Click(); // "Vazio": an empty list to add to
    ASSERT_TRUE(w.b_AdicionaProduto->isEnabled());
    w.b_AdicionaProdutoClick();
    db::Query& q = *w.Q_InventarioEFD;
    // Setting the code fills in the description and the unit at once, before the row is posted;
    // the two checks below rely on that.
    q.fieldByName(QStringLiteral("COD_ITEM")).setAsString(QStringLiteral("10010"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("ARROZ TIPO 1 PANTANAL 5KG"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("UNID")).asString(), QStringLiteral("PC"));
    q.fieldByName(QStringLiteral("QTD")).setAsString(QStringLiteral("3"));
    q.fieldByName(QStringLiteral("VL_UNIT")).setAsString(QStringLiteral("2.555555"));
    // Posting computes the total and writes the row: 3 x 2.555555 = 7.666665, with all six
    // decimals, where rounding to cents would give 7.67.
    q.post();

    // A separate query on the table shows that the row was really stored and isn't just held by
    // the grid's dataset.
    db::Query salvo(fiscal::database(),
                    QStringLiteral("select cod_item, descricao, unid, qtd, vl_unit, vl_item, data_base "
                                   "from tresk_fis.inventario_efd where empresa = '4'"));
    salvo.open();
    ASSERT_EQ(salvo.recordCount(), 1);
    EXPECT_EQ(salvo[QStringLiteral("cod_item")].asString(), QStringLiteral("10010"));
    EXPECT_EQ(salvo[QStringLiteral("vl_item")].rawText(), QStringLiteral("7.666665"));
    // The test sets no base date, so the window supplies the last day of the period.
    EXPECT_EQ(salvo[QStringLiteral("data_base")].asDate(), QDate(2026, 1, 31));

    // a code that names no item is taken with empty description and unit
    q.edit();
    q.fieldByName(QStringLiteral("COD_ITEM")).setAsString(QStringLiteral("NADA"));
    EXPECT_TRUE(q.fieldByName(QStringLiteral("DESCRICAO")).isNull());
    // The unknown code was just for the lookup; cancelling drops the edit, and the stored row
    // keeps item 10010.
    q.cancel();
}

// The report of the run's keys: each listed thing once per source row, the entry notes of key
// 16 from layout 011 on; the user is asked first and sees the preview only on Yes.
TEST_F(Run010Test, RelatorioDeInconsistencias)
{
    // Other runs may have left rows under the keys the report reads, and they would add lines to
    // the exact lists compared below.
    fiscaltest::adminExec(QStringLiteral("delete from tresk.clausula_in where chave in (7, 8, 12, 16)"));
    auto& c = fiscal::database();
    for (double id : {109.0, 109.0}) // a participant rejected twice
        c.exec(QStringLiteral("insert into tresk.clausula_in (chave, caracter, numero) values (7, 'I', :n)"),
               {{QStringLiteral("n"), id}});
    c.exec(QStringLiteral("insert into tresk.clausula_in (chave, numero) values (16, 1401)"));

    // Opens the report for a layout and joins six columns of each row with semicolons, so one
    // string comparison covers a whole row and the list comparison also covers the order.
    const auto linhas = [&](int leiaute) {
        auto q = efd::abreInconsistencias010(c, 4, QDate(2026, 1, 1), QDate(2026, 1, 31), leiaute);
        QStringList r;
        for (q->first(); !q->eof(); q->next())
            r << QStringList{(*q)[QStringLiteral("RELATORIO")].asString(), (*q)[QStringLiteral("CODIGO")].asString(),
                             (*q)[QStringLiteral("NOME")].asString(), (*q)[QStringLiteral("RG_INSCRICAO")].asString(),
                             (*q)[QStringLiteral("UF")].asString(), (*q)[QStringLiteral("CONTADOR")].asString()}
                     .join(u';');
        return r;
    };
    const QString participante
        = QStringLiteral("Inconsistências Inscrição Estadual;109;Transportadora Serra de Maracaju Ltda;284567132;MS;1");
    const QString nota = QStringLiteral("Notas de Entrada com Diferencial de Alíquota aonde na Categoria não está "
                                        "Parametrizado o Código de Ajuste;5501;1;6; ;1");
    EXPECT_EQ(linhas(10), QStringList{participante});
    EXPECT_EQ(linhas(11), (QStringList{participante, nota}));

    int previas = 0;
    // visualizaInconsistencias is a replaceable function shared by the whole program. The test
    // puts a counter in its place so that no preview opens, and sets the old one back after the
    // loop for the tests that follow.
    const auto anterior = efd::visualizaInconsistencias;
    efd::visualizaInconsistencias = [&](report::Report&, QWidget*) { ++previas; };
    for (dialogs::Button resposta : {dialogs::No, dialogs::Yes}) {
        dialogs::RecordingService dialogs;
        dialogs.answers = {resposta};
        efd::ofereceInconsistencias010(c, 4, QDate(2026, 1, 1), QDate(2026, 1, 31), nullptr, 13);
        EXPECT_EQ(dialogs.texts(),
                  QStringList{QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?")});
    }
    efd::visualizaInconsistencias = anterior;
    // The loop answers No and then Yes. Both times the question is asked, but only Yes reaches the
    // preview, so the counter ends at 1.
    EXPECT_EQ(previas, 1);
}

// An item without NCM whose type asks for one is written with the "I" marker and reaches the
// NCM section of the report through key 8.
TEST_F(Run010Test, ItemSemNcmNoRelatorio)
{
    // Sets up material 98001 of item type 04 with no NCM, and an entry of February 2025 with that
    // material as its one item, so the run has a reason to write its 0200 line.
    fiscaltest::adminExec(QStringLiteral(
        "insert into tresk_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, tipo, ano, mes, data_inicial, "
        "data_final, nome_contador, cpf_contador, crc_contador) values "
        "(909, 1, 'P', 2025, 2, date '2025-02-01', date '2025-02-28', 'X', '1', '1'); "
        "insert into tresk_mat.material (codigo_material, nome, tipo_material, codigo_unidade_medida, codigo_familia, "
        "id_tipo_item_efd) select 98001, 'PARAFUSO SEXTAVADO', 'M', 'UN', 3, t.id_tipo_item_efd "
        "from tresk_fis.tipo_item_efd t where t.codigo_tipo_efd = '04'; "
        "insert into tresk_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, emitente, "
        "id_modelo_documento_efd, serie, numero_documento, data_emissao, data_saida_entrada, situacao, categoria, origem, "
        "id_entidade_dest, tipo_dest, uf_dest, valor_total, total_produtos) values "
        "(980001, 1, 0, 1, 4, '1', 98001, date '2025-02-10', date '2025-02-11', 'A', 1, 'EN', 108, 'J', 'MS', 50, 50); "
        "insert into tresk_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_material, descricao, "
        "codigo_natureza_operacao, unidade_medida, quantidade, valor_unitario, total_item, cst_icms) values "
        "(9800011, 980001, 1, 98001, 'PARAFUSO SEXTAVADO', 1102, 'UN', 100, 0.5, 50, '090')"));
    for (int leiaute : {10, 13}) {
        efd::Opcoes010 o;
        o.leiaute = leiaute;
        const QString path = dir.filePath(QStringLiteral("EFD-ncm-%1.txt").arg(leiaute));
        efd::Run010(fiscal::database(), 1, 909, QDate(2025, 2, 1), QDate(2025, 2, 28), path, o).execute();
        // The item code in the file is the material's type letter and its number, here M98001. The
        // bars in the filter keep it from matching part of a longer code.
        const QStringList item = linesOf(readLines(path), QStringLiteral("0200")).filter(QStringLiteral("|M98001|"));
        ASSERT_EQ(item.size(), 1) << leiaute;
        EXPECT_EQ(item[0].section(u'|', 8, 8), QStringLiteral("I98001")) << leiaute;
        // The report is opened after the run because it reads the keys that the run stored. The
        // check is contains() because other items of the month may be listed as well.
        auto q = efd::abreInconsistencias010(fiscal::database(), 1, QDate(2025, 2, 1), QDate(2025, 2, 28), leiaute);
        QStringList ncm;
        for (q->first(); !q->eof(); q->next())
            if ((*q)[QStringLiteral("RELATORIO")].asString() == QStringLiteral("Inconsistências NCM"))
                ncm << (*q)[QStringLiteral("CODIGO")].asString() + u';' + (*q)[QStringLiteral("NOME")].asString();
        EXPECT_TRUE(ncm.contains(QStringLiteral("98001;PARAFUSO SEXTAVADO"))) << leiaute << " " << ncm.join(u',').toStdString();
    }
}

// Covers a failure in the data and one in writing the file. Both must throw out of the print
// event, show the general error message and leave no file at the path.
TEST_F(Run010Test, FalhasMostramAMensagemENaoDeixamArquivo)
{
    {
        const QString path = dir.filePath(QStringLiteral("EFD-sem.txt"));
        dialogs::RecordingService dialogs;
        // Company 99 has no accountant row for its period, so the specific message comes first and
        // the general one after it. BotaoClicado must be false again once the run has failed.
        fiscal::TF_ExportacaoEFD218 w(nullptr, 99, 904, 0, QDate(2026, 1, 1), QDate(2026, 1, 31), path, {});
        EXPECT_THROW(w.ExecutaEventoImprimeFilho(), db::Abort);
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[0].kind, dialogs::Kind::Error);
        EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano "
                                                        "relativo ao período selecionado! "));
        EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Erro ao tentar gerar o arquivo!"));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_FALSE(w.BotaoClicado);
    }
    {
        const QString path = dir.filePath(QStringLiteral("no/such/folder/EFD.txt"));
        dialogs::RecordingService dialogs;
        // The folder doesn't exist, so the file can't be created. There is no specific message in
        // this case, and the general one is the only dialog.
        fiscal::TF_ExportacaoEFD301 w(nullptr, 4, 901, 0, QDate(2026, 1, 1), QDate(2026, 1, 31), path, {});
        EXPECT_ANY_THROW(w.ExecutaEventoImprimeFilho());
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Erro ao tentar gerar o arquivo!")});
        EXPECT_FALSE(QFile::exists(path));
    }
}

// Each older layout reads its own folder first and falls back through the newer ones to 013.
TEST(Leiaute010, PastasCaemParaOLeiauteMaisNovo)
{
    const struct {
        int leiaute;
        QStringList pastas;
    } casos[] = {
        {13, {"efd/layouts010/013"}},
        {12, {"efd/layouts010/012", "efd/layouts010/013"}},
        {11, {"efd/layouts010/011", "efd/layouts010/012", "efd/layouts010/013"}},
        {10, {"efd/layouts010/010", "efd/layouts010/011", "efd/layouts010/012", "efd/layouts010/013"}},
    };
    // Comparing the lists checks the order of the folders too, and the order decides which
    // folder's query is used when several have one of the same name.
    for (const auto& c : casos)
        EXPECT_EQ(efd::pastasDoLeiaute010(c.leiaute), c.pastas) << c.leiaute;
}

} // namespace
