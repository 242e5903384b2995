#include "text/LineWriter.h"

#include "TestDatabase.h"
#include "db/Query.h"
#include "textfile/TaxFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using fiscal::GravaLinhaArquivo;

namespace {

const char* const kRow = "select 'A' a, ' B ' b, null::text c";
const char* const kSentinelRow = "select 'A' a, 'B' b, '#FIM#' fim, 'C' c";

struct LineCase {
    const char* sql;
    int fieldCount;
    const char* separator;
    int mode;
    QByteArray line;
};

class LineWriterTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("efd.txt")); }

    QByteArray fileBytes() const
    {
        QFile in(path());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    // The bytes of one line written from the first row of sql.
    QByteArray lineOf(db::Connection& conn, const LineCase& c)
    {
        db::Query q(conn, QString::fromUtf8(c.sql));
        q.open();
        textfile::TaxFile f;
        f.open(path());
        GravaLinhaArquivo(q, c.fieldCount, QString::fromUtf8(c.separator), f, c.mode);
        f.close();
        return fileBytes();
    }

    void expectLines(const std::vector<LineCase>& cases)
    {
        auto conn = fiscaltest::TestDatabase::instance().connect();
        for (const LineCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.sql << " / count " << c.fieldCount << " / separator \""
                                            << c.separator << "\" / mode " << c.mode);
            EXPECT_EQ(lineOf(*conn, c), c.line);
        }
    }

    QTemporaryDir m_dir;
};

TEST_F(LineWriterTest, LineShapesOfTheModes)
{
    FISCAL_REQUIRE_DB();
    expectLines({
        {kRow, 3, "|", 1, "|A|B||\r\n"},      // EFD record: values trimmed
        {kRow, 3, "|", 0, "A| B |\r\n"},      // PGVAT: untrimmed, nothing after the last
        {kRow, 3, "|", 9, "A|B||\r\n"},       // trimmed, no leading separator
        {kRow, 3, "|", 2, "A| B ||\r\n"},     // any other mode: like 0, separator after the last
        {kRow, 3, "|", -1, "A| B ||\r\n"},
        {kRow, 2, "|", 0, "A| B \r\n"},       // only the counted fields
        {kRow, 1, "|", 1, "|A|\r\n"},
        {kRow, 3, " ", 1, " A  B   \r\n"},    // blank separator: nothing is trimmed
        {kRow, 3, "", 1, "A B \r\n"},
        {kRow, 3, " | ", 1, " | A | B |  | \r\n"}, // trimmed separator not empty: values trimmed
        {kRow, 3, ";", 9, "A;B;;\r\n"},
    });
}

TEST_F(LineWriterTest, SentinelEndsAnUncountedLine)
{
    FISCAL_REQUIRE_DB();
    expectLines({
        {kSentinelRow, 0, "|", 1, "|A|B|\r\n"}, // neither the sentinel nor C is written
        {kSentinelRow, 0, "|", 0, "A|B|\r\n"},  // every value followed by the separator, mode 0 too
        {kSentinelRow, -5, "|", 9, "A|B|\r\n"},
        {kSentinelRow, 4, "|", 1, "|A|B|#FIM#|C|\r\n"}, // a count ignores the sentinel
        // The test reads the value untrimmed: " #FIM# " is a value, and written trimmed.
        {"select 'A' a, ' #FIM# ' s, '#FIM#' fim, 'C' c", 0, "|", 1, "|A|#FIM#|\r\n"},
        {"select '#FIM#' fim, 'A' a", 0, "|", 1, "|\r\n"},
        {"select null::text n, '#FIM#' fim", 0, "|", 1, "||\r\n"},
    });
}

// What each type reads as text, and how a count and the trim treat it: numbers with the
// decimal comma, dates as dd/mm/yyyy, a char(n) value with its padding.
TEST_F(LineWriterTest, ValuesAsText)
{
    FISCAL_REQUIRE_DB();
    const char* typed = "select 1234.50::numeric n, 42 i, date '2024-01-31' d, "
                        "timestamp '2024-01-31 10:20:30' ts, timestamp '2024-02-01 00:00:00' mid, true b, "
                        "time '12:30:00' tm, 'ab'::char(4) ch, 'Ação € “x”'::text t, '😀ñ'::varchar v";
    expectLines({
        {typed, 10, "|", 0,
         "1234,5|42|31/01/2024|31/01/2024 10:20:30|01/02/2024|True|12:30:00|ab  |A\xE7\xE3o \x80 \x93x\x94|?\xF1\r\n"},
        {typed, 10, "|", 1,
         "|1234,5|42|31/01/2024|31/01/2024 10:20:30|01/02/2024|True|12:30:00|ab|A\xE7\xE3o \x80 \x93x\x94|?\xF1|\r\n"},
        // Blanks and control characters go with the trim; inner ones become blanks, and
        // untrimmed values keep their length.
        {"select E'\\t X\\tY \\r\\n' a, -0.5::numeric n", 2, "|", 1, "|X Y|-0,5|\r\n"},
        {"select E'\\t X\\tY \\r\\n' a", 1, "|", 0, "  X Y   \r\n"},
        // Decimals lose the fraction's trailing zeros, and its comma when none is left; a
        // negative zero with a fraction reads 0; other forms keep their digits.
        {"select 10::numeric a, 0.00::numeric b, -0.000::numeric c, 'NaN'::numeric d, 1.5e20::float8 e, "
         "'-0'::float8 f, 100.0100::numeric g, date '1999-12-05' h",
         8, "|", 0, "10|0|0|NaN|1,5e+20|-0|100,01|05/12/1999\r\n"},
        // A leading byte order mark is not part of the text (as Qt reads UTF-8); one further in is.
        {"select E'\\uFEFFA' a, E' \\uFEFFB' b, E'\\uFEFF \\uFEFFC' c, E'\\uFEFF#FIM#' s, 'D' d", 0, "|", 1,
         "|A|?B|?C|\r\n"},
    });
}

TEST_F(LineWriterTest, UncountedLineWithoutSentinelFailsWithoutLineEnd)
{
    FISCAL_REQUIRE_DB();
    auto conn = fiscaltest::TestDatabase::instance().connect();
    db::Query q(*conn, QString::fromUtf8(kRow));
    q.open();
    textfile::TaxFile f;
    f.open(path());
    EXPECT_THROW(GravaLinhaArquivo(q, 0, QStringLiteral("|"), f, 1), db::Error);
    f.close();
    EXPECT_EQ(fileBytes(), QByteArray("|A|B||"));
}

TEST_F(LineWriterTest, CountPastTheLastFieldFails)
{
    FISCAL_REQUIRE_DB();
    auto conn = fiscaltest::TestDatabase::instance().connect();
    db::Query q(*conn, QString::fromUtf8(kRow));
    q.open();
    textfile::TaxFile f;
    f.open(path());
    EXPECT_THROW(GravaLinhaArquivo(q, 4, QStringLiteral("|"), f, 0), db::Error);
    f.close();
    EXPECT_EQ(fileBytes(), QByteArray("A| B ||"));
}

// One line per row, each from the row the query stands on.
TEST_F(LineWriterTest, WritesTheCurrentRow)
{
    FISCAL_REQUIRE_DB();
    auto conn = fiscaltest::TestDatabase::instance().connect();
    db::Query q(*conn, QStringLiteral("select * from (values ('C100', 1), ('C170', 2), ('C190', 3)) v(reg, n) "
                                      "order by n"));
    q.open();
    textfile::TaxFile f;
    f.open(path());
    for (; !q.eof(); q.next())
        GravaLinhaArquivo(q, 2, QStringLiteral("|"), f, 1);
    f.close();
    EXPECT_EQ(fileBytes(), QByteArray("|C100|1|\r\n|C170|2|\r\n|C190|3|\r\n"));
}

TEST_F(LineWriterTest, WriteFailuresReachTheCaller)
{
    FISCAL_REQUIRE_DB();
    auto conn = fiscaltest::TestDatabase::instance().connect();
    db::Query q(*conn, QString::fromUtf8(kRow));
    q.open();

    textfile::TaxFile closed;
    EXPECT_THROW(GravaLinhaArquivo(q, 3, QStringLiteral("|"), closed, 1), textfile::IoError);

    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    textfile::TaxFile full;
    full.open(QStringLiteral("/dev/full"));
    int lines = 0;
    try {
        for (; lines < 1'000'000; ++lines)
            GravaLinhaArquivo(q, 3, QStringLiteral("|"), full, 1);
        FAIL() << "no error after " << lines << " lines";
    } catch (const textfile::IoError& e) {
        EXPECT_EQ(e.errorCode(), ENOSPC);
    }
    EXPECT_LT(lines, 100'000);
}

// Names and descriptions holding the separator, line breaks, a tab, a control character and
// characters outside Windows-1252: every EFD line keeps its fields, every positional record its
// length, and each changed value is listed with its line, position and record.
TEST_F(LineWriterTest, NoValueBreaksItsRecord)
{
    FISCAL_REQUIRE_DB();
    auto conn = fiscaltest::TestDatabase::instance().connect();
    const QString hostil = QStringLiteral(
        "select * from (values "
        "(1, '0150', 'P1', 'Pipe|Dentro Ltda', E'Rua A\\r\\nApto 2', 'ok'), "
        "(2, '0200', 'I7', 'ARROZ | TIPO 1', E'Grão\\tlongo', E'x' || chr(7) || 'y'), "
        "(3, '0450', 'C1', E'Linha 1\\nLinha 2', 'Łódź Ōsaka ＡＢ', '东京 😀'), "
        "(4, '0150', 'P2', 'Sem problema', 'Rua B', 'ok')) v(n, reg, cod, nome, extra, outro) order by n");
    db::Query q(*conn, hostil);
    q.open();
    textfile::TaxFile efd;
    efd.open(path());
    for (q.first(); !q.eof(); q.next()) {
        // written from the second column: the first only orders the rows
        db::Query line(*conn, QStringLiteral("select reg, cod, nome, extra, outro from (") + hostil
                                  + QStringLiteral(") h where n = :n"));
        line.paramByName(QStringLiteral("n")).setAsInteger(q.field(0).asInteger());
        line.open();
        GravaLinhaArquivo(line, 5, QStringLiteral("|"), efd, 1);
    }
    efd.close();
    const QByteArray bytes = fileBytes();
    EXPECT_EQ(bytes, QByteArray("|0150|P1|Pipe Dentro Ltda|Rua A  Apto 2|ok|\r\n"
                                "|0200|I7|ARROZ   TIPO 1|Gr\xE3o longo|x y|\r\n"
                                "|0450|C1|Linha 1 Linha 2|L\xF3" "dz Osaka AB|?? ?|\r\n"
                                "|0150|P2|Sem problema|Rua B|ok|\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    ASSERT_EQ(lines.size(), 4);
    for (const QByteArray& l : lines) {
        EXPECT_EQ(l.count('|'), 6) << l.toStdString(); // five fields between six separators
        EXPECT_EQ(l.indexOf('\r'), l.size() - 1) << "one CR, the line's own";
    }
    struct Listed {
        qint64 line;
        int field;
        const char* record;
        QString text;
        unsigned kinds;
    };
    const Listed expected[] = {
        {1, 2, "0150", QStringLiteral("Pipe|Dentro Ltda"), textfile::DelimiterReplaced},
        {1, 3, "0150", QStringLiteral("Rua A\r\nApto 2"), textfile::ControlReplaced},
        {2, 2, "0200", QStringLiteral("ARROZ | TIPO 1"), textfile::DelimiterReplaced},
        {2, 3, "0200", QStringLiteral("Grão\tlongo"), textfile::ControlReplaced},
        {2, 4, "0200", QStringLiteral("x\ay"), textfile::ControlReplaced},
        {3, 2, "0450", QStringLiteral("Linha 1\nLinha 2"), textfile::ControlReplaced},
        {3, 3, "0450", QStringLiteral("Łódź Ōsaka ＡＢ"), textfile::Approximated},
        {3, 4, "0450", QStringLiteral("东京 😀"), textfile::Unmapped},
    };
    ASSERT_EQ(efd.changes().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const textfile::TextChange& c = efd.changes()[i];
        EXPECT_EQ(c.line, expected[i].line);
        EXPECT_EQ(c.field, expected[i].field);
        EXPECT_EQ(c.record, QString::fromLatin1(expected[i].record));
        EXPECT_EQ(c.text, expected[i].text);
        EXPECT_EQ(c.kinds, expected[i].kinds);
    }

    // A positional record (fields padded by the SQL, no separator): same length whatever the text.
    db::Query positional(*conn, QStringLiteral("select '50' tipo, rpad(nome, 20) nome, rpad(extra, 20) extra, "
                                               "rpad(outro, 8) outro from (") + hostil + QStringLiteral(") h order by n"));
    positional.open();
    textfile::TaxFile sintegra;
    sintegra.open(path());
    for (positional.first(); !positional.eof(); positional.next())
        GravaLinhaArquivo(positional, 4, QString(), sintegra, 0);
    sintegra.close();
    const QByteArray records = fileBytes();
    QList<QByteArray> recs = records.split('\n');
    recs.removeLast();
    ASSERT_EQ(recs.size(), 4);
    for (const QByteArray& r : recs)
        EXPECT_EQ(r.size(), 2 + 20 + 20 + 8 + 1) << r.toStdString(); // and its CR
    EXPECT_EQ(recs[0], QByteArray("50Pipe|Dentro Ltda    Rua A  Apto 2       ok      \r"));
    EXPECT_EQ(sintegra.changes().size(), 6u) << "no separator: the \"|\" values are as they are";
}

} // namespace
