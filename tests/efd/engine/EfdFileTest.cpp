#include "DataModule.h"
#include "SqlCatalog.h"
#include "Startup.h"
#include "TestDatabase.h"
#include "efd/current/Inconsistencias019.h"
#include "efd/engine/EfdFile.h"
#include "efd/engine/TextosAlterados.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using fiscaltest::TestDatabase;

QStringList linesOf(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& l : lines)
        EXPECT_FALSE(l.contains(u'\n') || l.contains(u'\r')) << l.toStdString();
    return lines;
}

class EfdFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FISCAL_REQUIRE_DB();
        conn = TestDatabase::instance().connect();
        conn->exec(QStringLiteral("delete from tresk.clausula_in where chave = 2"));
    }
    std::unique_ptr<db::Connection> conn;
    QTemporaryDir dir;
};

// Recounts a finished file the way the tax authority's validator does.
void checkBlock9(const QStringList& lines)
{
    QMap<QString, int> perType;
    for (const QString& l : lines)
        perType[l.section(u'|', 1, 1)]++;
    const qsizetype first9 = lines.indexOf(QStringLiteral("|9001|0|"));
    ASSERT_GE(first9, 0);
    const int t = perType.size() - 3; // record types other than 9900, 9990, 9999
    const qsizetype block9 = lines.size() - first9;
    EXPECT_EQ(block9, t + 6);
    EXPECT_EQ(lines.last(), QStringLiteral("|9999|%1|").arg(lines.size()));
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("|9990|%1|").arg(t + 6));
    QStringList codes;
    for (qsizetype i = first9 + 1; i < lines.size() - 2; ++i) {
        const QStringList f = lines[i].split(u'|');
        ASSERT_EQ(f.size(), 5) << lines[i].toStdString();
        EXPECT_EQ(f[1], QStringLiteral("9900"));
        codes << f[2];
        EXPECT_EQ(f[3].toInt(), perType.value(f[2])) << f[2].toStdString();
    }
    QStringList sorted = codes.mid(0, codes.size() - 3);
    QStringList expected = sorted;
    std::sort(expected.begin(), expected.end()); // byte order: digits before letters
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(codes.mid(codes.size() - 3), (QStringList{"9900", "9990", "9999"}));
    EXPECT_EQ(perType.value(QStringLiteral("9900")), t + 3);
}

TEST_F(EfdFileTest, LinesCountersBlockClosersAndBlock9)
{
    const QString path = dir.filePath(QStringLiteral("EFD-01.txt"));
    efd::EfdFile f(*conn);
    f.open(path);
    db::Query r0000(*conn, QStringLiteral("select '0000' reg, ' 019 ' cod_ver, null::text vazio, 12.50::numeric valor"));
    r0000.open();
    f.startBlock();
    f.writeRow(r0000, 4, QStringLiteral("0000"));
    f.storeCount(QStringLiteral("0000"));
    db::Query r0001(*conn, QStringLiteral("select 'C001' reg, '1' ind_mov, '#FIM#' fim, 'x' depois"));
    r0001.open();
    f.writeRow(r0001, 0, QStringLiteral("C001"));
    db::Query items(*conn, QStringLiteral("select 'C170' reg, g::text n from generate_series(1, 3) g"));
    items.open();
    EXPECT_EQ(f.writeGroup(items, 2, QStringLiteral("C170")), 3);
    db::Query none(*conn, QStringLiteral("select 'C190' reg where false"));
    none.open();
    EXPECT_EQ(f.writeGroup(none, 1, QStringLiteral("C190")), 0);
    f.storeCount(QStringLiteral("C001"));
    f.closeBlock(QStringLiteral("C990"));

    f.startBlock();
    f.writeAssembled(QStringLiteral("H005"), {QStringLiteral("H005"), QStringLiteral("31122025"), QStringLiteral("0,00")});
    f.storeCount(QStringLiteral("H005"));
    db::Query k990(*conn, QStringLiteral("select 'K990' reg, :QTD_LIN_K::text qtd_lin_k"));
    f.closeBlockWith(k990, QStringLiteral("K990"));

    db::Query q9001(*conn, fiscal::sqlText(QStringLiteral("efd/current/019/Q_Registro9001.sql")));
    db::Query q9900(*conn, fiscal::sqlText(QStringLiteral("efd/current/019/Q_Registro9900.sql")));
    f.writeBlock9(q9001, q9900);
    f.close();

    const QStringList lines = linesOf(path);
    EXPECT_EQ(lines.mid(0, 8), (QStringList{"|0000|019||12,5|", "|C001|1|", "|C170|1|", "|C170|2|", "|C170|3|",
                                             "|C990|6|", "|H005|31122025|0,00|", "|K990|2|"}));
    // C190 had no rows: no 9900 line for it
    EXPECT_FALSE(lines.contains(QStringLiteral("|9900|C190|0|")));
    EXPECT_TRUE(lines.contains(QStringLiteral("|9900|C170|3|")));
    checkBlock9(lines);
}

TEST_F(EfdFileTest, DiscardRemovesThePartialFile)
{
    const QString path = dir.filePath(QStringLiteral("EFD-02.txt"));
    efd::EfdFile f(*conn);
    f.open(path);
    f.writeAssembled(QStringLiteral("0000"), {QStringLiteral("0000")});
    f.discard();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(EfdFileTest, CountsStayWithTheirOwnSession)
{
    auto other = TestDatabase::instance().connect();
    efd::EfdFile mine(*conn), theirs(*other);
    mine.IncluirClausulaIN(2, QStringLiteral("0000"), 1);
    theirs.IncluirClausulaIN(2, QStringLiteral("0000"), 7);
    EXPECT_EQ(conn->selectValue(QStringLiteral("select sum(numero) from tresk.clausula_in where chave = 2")).toInt(), 1);
    EXPECT_EQ(other->selectValue(QStringLiteral("select sum(numero) from tresk.clausula_in where chave = 2")).toInt(), 7);
}

// Many numbers of one key in one statement: the rows the one-row form gives them (repeated ones
// too), for the run's own session alone.
TEST_F(EfdFileTest, ManyNumbersOfAKeyGoInAsTheirOwnRowsWould)
{
    conn->exec(QStringLiteral("delete from tresk.clausula_in where chave in (13, 14)"));
    auto other = TestDatabase::instance().connect();
    efd::EfdFile mine(*conn);
    const QList<double> numeros{60001, 7, 60001, 0.5, 1234567890123.0};
    for (double n : numeros)
        mine.IncluirClausulaIN(14, QString(), n);
    mine.IncluirClausulaIN(13, numeros);
    mine.IncluirClausulaIN(13, QList<double>{}); // nothing to add: no statement
    const auto rows = [&](db::Connection& c, int chave) {
        return c.selectValue(QStringLiteral("select string_agg(coalesce(caracter, '-') || ':' || numero, ',' order by numero) "
                                            "from tresk.clausula_in where chave = :chave"),
                             {{QStringLiteral("chave"), chave}})
            .toString();
    };
    EXPECT_EQ(rows(*conn, 13).toStdString(), "-:0.5,-:7,-:60001,-:60001,-:1234567890123");
    EXPECT_EQ(rows(*conn, 13), rows(*conn, 14));
    EXPECT_TRUE(rows(*other, 13).isEmpty());
    conn->exec(QStringLiteral("delete from tresk.clausula_in where chave in (13, 14)"));
}

// A participant's name with the separator and an address with a line break, and a line
// assembled from picked fields: every line keeps its fields, and the run's inconsistency
// report lists each changed text after its own rows, in its own columns.
TEST_F(EfdFileTest, TextsThatWouldBreakALineAreMendedAndReported)
{
    const QString path = dir.filePath(QStringLiteral("EFD-03.txt"));
    efd::EfdFile f(*conn);
    f.open(path);
    db::Query r0150(*conn, QStringLiteral("select '0150' reg, 'P1' cod_part, 'Pipe|Dentro Ltda' nome, "
                                          "'01058' cod_pais, E'Rua A\\r\\nFundos' ender"));
    r0150.open();
    f.startBlock();
    f.writeRow(r0150, 5, QStringLiteral("0150"));
    f.writeAssembled(QStringLiteral("H005"), {QStringLiteral("H005"), QStringLiteral("31012026"), QStringLiteral("A|B")});
    f.closeBlock(QStringLiteral("0990"));
    f.close();
    EXPECT_EQ(linesOf(path), (QStringList{"|0150|P1|Pipe Dentro Ltda|01058|Rua A  Fundos|", "|H005|31012026|A B|",
                                          "|0990|3|"}));

    const std::unique_ptr<db::Query> report =
        efd::abreInconsistencias(*conn, 4, QDate(2026, 1, 1), QDate(2026, 1, 31), 19);
    QStringList names;
    for (int i = 0; i < report->fieldCount(); ++i)
        names << report->field(i).fieldName();
    EXPECT_EQ(names, (QStringList{"Relatorio", "coluna_codigo", "coluna_nome", "coluna_detalhe", "Coluna_UF", "codigo",
                                  "nome", "rg_inscricao", "uf", "contador"}));
    ASSERT_GE(report->recordCount(), 3);
    struct Row {
        int line;
        const char* text;
        const char* where;
        const char* what;
    };
    const Row expected[] = {{1, "Pipe|Dentro Ltda", "Registro 0150, campo 03", "|"},
                            {1, "Rua A  Fundos", "Registro 0150, campo 05", "Controle"},
                            {2, "A|B", "Registro H005, campo 03", "|"}};
    report->setRecNo(report->recordCount() - 2);
    for (const Row& r : expected) {
        SCOPED_TRACE(r.text);
        EXPECT_TRUE(report->field(0).asString().startsWith(QStringLiteral("Textos alterados na gravação do arquivo")));
        EXPECT_EQ(report->fieldByName(QStringLiteral("coluna_codigo")).asString(), QStringLiteral("Linha"));
        EXPECT_EQ(report->fieldByName(QStringLiteral("codigo")).asInteger(), r.line);
        EXPECT_EQ(report->fieldByName(QStringLiteral("nome")).asString(), QString::fromUtf8(r.text));
        EXPECT_EQ(report->fieldByName(QStringLiteral("rg_inscricao")).asString(), QString::fromUtf8(r.where));
        EXPECT_EQ(report->fieldByName(QStringLiteral("uf")).asString(), QString::fromUtf8(r.what));
        EXPECT_EQ(report->fieldByName(QStringLiteral("contador")).asInteger(), 1);
        report->next();
    }
    EXPECT_TRUE(report->eof());

    // A file that changed nothing leaves the report as its query gives it.
    f.open(path);
    f.writeAssembled(QStringLiteral("0000"), {QStringLiteral("0000")});
    f.close();
    EXPECT_TRUE(efd::textosAlterados(*conn).empty());
    const std::unique_ptr<db::Query> plain =
        efd::abreInconsistencias(*conn, 4, QDate(2026, 1, 1), QDate(2026, 1, 31), 19);
    EXPECT_EQ(plain->recordCount(), report->recordCount() - 3);
}

} // namespace
