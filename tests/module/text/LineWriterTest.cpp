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
        // Blanks and control characters go with the trim; inner ones stay.
        {"select E'\\t X\\tY \\r\\n' a, -0.5::numeric n", 2, "|", 1, "|X\tY|-0,5|\r\n"},
        {"select E'\\t X\\tY \\r\\n' a", 1, "|", 0, "\t X\tY \r\n\r\n"},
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

} // namespace
