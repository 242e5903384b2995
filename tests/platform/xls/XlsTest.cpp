/*
 * Checks the .xls output of a workbook held in memory by writing books, closing them and reading
 * the files back through xlsread. The small books pin down header fields, cell types, formats and
 * counts; the large ones push the string table and the allocation table past what one record or
 * the header can hold. Files are read only after close, since nothing is at the path before it.
 * The last tests cover refused cells and a path that can't be written.
 */
#include "xlsx/Xlsx.h"

#include "XlsReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

using namespace xlsread;

// 15 is the xf of cells without a date format, which CellsKeepTheirTypes ties to format 0.
// Equality covers xf too, so a right value in the wrong format fails.
Value text(const QString& s) { return Value{15, true, s, 0}; }
Value number(double n, uint32_t xf = 15) { return Value{xf, false, {}, n}; }

// GoogleTest builds a new fixture for each test, so each has its own temporary directory, removed
// with the fixture.
class XlsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(XlsTest, CompoundFileWithTheWorkbookStream)
{
    xlsx::Workbook book(path("a.xls"), xlsx::Format::Xls);
    book.addSheet(QStringLiteral("Sheet1"));
    book.writeText(0, 0, QStringLiteral("x"));
    book.close();
    const Read r = read(path("a.xls"));
    EXPECT_EQ(r.header.left(8), QByteArray::fromHex("D0CF11E0A1B11AE1"));
    EXPECT_EQ(u16(r.header, 0x1A), 3u) << "version 3, 512-byte sectors";
    EXPECT_EQ(u16(r.header, 0x1E), 9u);
    EXPECT_EQ(u32(r.header, 0x38), 4096u);
    // 4096 is the cutoff the header gives at 0x38. The reader follows only the main table, so a
    // shorter stream placed in the small-stream area would not be read back.
    EXPECT_GE(r.streamSize, 4096u) << "kept out of the small-stream area";
    ASSERT_FALSE(r.records.empty());
    EXPECT_EQ(r.records.front().type, 0x0809u);
    EXPECT_EQ(u16(r.records.front().data, 0), 0x0600u) << "BIFF8";
    EXPECT_EQ(u16(r.records.front().data, 2), 0x0005u) << "workbook globals first";
    // The reader stops at the zero padding, so the last entry is the last real record.
    EXPECT_EQ(r.records.back().type, 0x000Au) << "the sheet's EOF last";
    EXPECT_EQ(r.sheetNames, QStringList{"Sheet1"});
    EXPECT_EQ(r.sheets.size(), 1u);
}

TEST_F(XlsTest, CellsKeepTheirTypes)
{
    xlsx::Workbook book(path("b.xls"), xlsx::Format::Xls);
    book.addSheet(QStringLiteral("Dados"));
    book.writeText(0, 0, QStringLiteral("Código"));
    book.writeText(0, 1, QStringLiteral("Ação € ✓"));
    book.writeNumber(1, 0, 1234.5);
    book.writeNumber(1, 1, -0.25);
    book.writeDateTime(2, 0, QDateTime(QDate(2025, 1, 5), QTime(0, 0)));
    book.writeDateTime(2, 1, QDateTime(QDate(2025, 1, 5), QTime(13, 45, 10)));
    book.writeDateTime(3, 4, QDateTime(QDate(1900, 3, 1), QTime(0, 0)));
    book.writeText(4, 0, QStringLiteral("Código")); // the same text is stored once
    book.writeText(4, 1, QString()); // no cell, as in .xlsx
    book.setColumnWidth(0, 12.5);
    book.close();
    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(QDir::current().absoluteFilePath(QStringLiteral("xls_tipos.xls")));
    QFile::copy(path("b.xls"), QDir::current().absoluteFilePath(QStringLiteral("xls_tipos.xls"))); // to open by hand
    const Read r = read(path("b.xls"));
    ASSERT_EQ(r.sheets.size(), 1u);
    const auto& c = r.sheets[0];
    EXPECT_EQ(c.at({0, 0}), text("Código"));
    EXPECT_EQ(c.at({0, 1}), text("Ação € ✓"));
    EXPECT_EQ(c.at({1, 0}), number(1234.5));
    EXPECT_EQ(c.at({1, 1}), number(-0.25));
    // days since 1899-12-30, the time as the fraction of a day; dates and times in their formats
    const Value date = c.at({2, 0}), dateTime = c.at({2, 1});
    EXPECT_EQ(date.n, 45662.0);
    // 13:45:10 is 49510 seconds, about 0.57303 of a day; the fraction isn't exact in a double,
    // hence the tolerance.
    EXPECT_NEAR(dateTime.n, 45662.0 + (13 * 3600 + 45 * 60 + 10) / 86400.0, 1e-9);
    // 1 March 1900 is 61 days after 1899-12-30. It is the first date on which this base agrees
    // with the spreadsheet's own count, which includes a 29 February 1900.
    EXPECT_EQ(c.at({3, 4}).n, 61.0);
    ASSERT_LT(dateTime.xf, r.xfFormats.size());
    EXPECT_EQ(r.formats.at(r.xfFormats[date.xf]), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(r.formats.at(r.xfFormats[dateTime.xf]), QStringLiteral("dd/mm/yyyy hh:mm:ss"));
    EXPECT_EQ(r.xfFormats.at(15), 0u) << "other cells in the General format";
    EXPECT_EQ(c.at({4, 0}), text("Código"));
    EXPECT_EQ(c.count({4, 1}), 0u);
    // Two cells in each of rows 0 to 2 and one in each of rows 3 and 4; the empty text adds none.
    EXPECT_EQ(c.size(), 8u);
    EXPECT_EQ(r.strings.size(), 2u);
    // "Código" is used twice and the other text once, so there are three uses of two strings.
    EXPECT_EQ(r.totalStrings, 3u);
    // Rows 0 to 4 are used, and the date at column 4 sets the width, so both counts are 5.
    EXPECT_EQ(r.dims[0], (std::pair<uint32_t, uint32_t>{5, 5}));
    // 12.5 * 256 = 3200.
    EXPECT_EQ(r.widths[0].at(0), 3200u) << "1/256 of a character";
}

TEST_F(XlsTest, RewritingACellKeepsTheLastValue)
{
    xlsx::Workbook book(path("c.xls"), xlsx::Format::Xls);
    book.writeText(0, 0, QStringLiteral("a"));
    book.writeNumber(0, 0, 7);
    book.writeText(0, 1, QStringLiteral("b"));
    book.close();
    const Read r = read(path("c.xls"));
    EXPECT_EQ(r.sheetNames, QStringList{"Sheet1"}) << "a sheet is added when none was";
    EXPECT_EQ(r.sheets[0].at({0, 0}), number(7));
    // The reader's map would hide a leftover record for the overwritten cell, since a later one
    // replaces it. The count shows that the replaced "a" is no longer counted as a use.
    EXPECT_EQ(r.totalStrings, 1u);
}

TEST_F(XlsTest, LongStringTablesGoOnInContinueRecords)
{
    xlsx::Workbook book(path("d.xls"), xlsx::Format::Xls);
    book.addSheet(QStringLiteral("S"));
    std::vector<QString> texts;
    // The number makes each text distinct, the dash needs two bytes a character, and the 0 to 36
    // trailing letters vary the lengths, so that record ends can fall at different points within
    // the strings.
    for (int i = 0; i < 3000; ++i)
        texts.push_back(QStringLiteral("Nota fiscal nº %1 — ").arg(i) + QString(i % 37, QChar(u'é')));
    texts.push_back(QString(9000, QChar(u'x'))); // longer than a record
    for (size_t i = 0; i < texts.size(); ++i)
        book.writeText(static_cast<int>(i), static_cast<int>(i % 3), texts[i]);
    book.close();
    QFile::remove(QDir::current().absoluteFilePath(QStringLiteral("xls_textos.xls")));
    QFile::copy(path("d.xls"), QDir::current().absoluteFilePath(QStringLiteral("xls_textos.xls"))); // to open by hand
    const Read r = read(path("d.xls"));
    int continues = 0;
    for (const Record& rec : r.records) {
        EXPECT_LE(rec.data.size(), 8224) << "record " << rec.type;
        continues += rec.type == 0x003C;
    }
    EXPECT_GT(continues, 2);
    ASSERT_EQ(r.strings.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        // Holds only if the table keeps its strings in the order they were first written.
        ASSERT_EQ(r.strings[i], texts[i]) << i;
        EXPECT_EQ(r.sheets[0].at({static_cast<int>(i), static_cast<int>(i % 3)}).s, texts[i]);
    }
    // EXTSST: where every bucket's first string starts
    for (const Record& rec : r.records) {
        if (rec.type != 0x00FF)
            continue;
        const uint32_t bucket = u16(rec.data, 0);
        // After the 2-byte bucket size come 8 bytes for each bucket, and the division rounds up:
        // with buckets of 24, say, 3001 strings need 3024 / 24 = 126.
        EXPECT_EQ((rec.data.size() - 2) / 8, static_cast<qsizetype>((texts.size() + bucket - 1) / bucket));
        const uint32_t first = u32(rec.data, 2);
        const Record* sst = nullptr;
        for (const Record& s : r.records)
            if (s.type == 0x00FC)
                sst = &s;
        ASSERT_TRUE(sst);
        // The first string follows the table's 4-byte record header and its two 4-byte counts. The
        // entry's second field gives the same place counted from the record's start, hence 12
        // below.
        EXPECT_EQ(first, static_cast<uint32_t>(sst->at + 4 + 8));
        EXPECT_EQ(u16(rec.data, 6), 12u);
    }
}

TEST_F(XlsTest, LargeSheetsExtendTheAllocationTable)
{
    // more than 109 table sectors (about 7 MB): the table's list goes on past the header
    xlsx::Workbook book(path("e.xls"), xlsx::Format::Xls);
    book.addSheet(QStringLiteral("Grande"));
    // 480,000 number records of 18 bytes make about 8.6 MB. A 512-byte table sector maps 128
    // sectors, or 64 KB, so at least 132 are needed.
    for (int row = 0; row < 30000; ++row)
        for (int col = 0; col < 16; ++col)
            book.writeNumber(row, col, row * 100.0 + col);
    book.addSheet(QStringLiteral("Segunda"));
    book.writeText(65535, 255, QStringLiteral("última"));
    // Going back to an earlier sheet works here because the book is held in memory; its new row
    // must still land in the first sheet.
    book.selectSheet(0);
    book.writeText(30000, 0, QStringLiteral("fim"));
    book.close();
    QFile::remove(QDir::current().absoluteFilePath(QStringLiteral("xls_grande.xls")));
    QFile::copy(path("e.xls"), QDir::current().absoluteFilePath(QStringLiteral("xls_grande.xls"))); // to open by hand
    const Read r = read(path("e.xls"));
    EXPECT_GT(u32(r.header, 0x2C), 109u);
    EXPECT_GE(u32(r.header, 0x48), 1u);
    EXPECT_EQ(r.sheetNames, (QStringList{"Grande", "Segunda"}));
    ASSERT_EQ(r.sheets.size(), 2u);
    EXPECT_EQ(r.sheets[0].size(), 30000u * 16 + 1);
    EXPECT_EQ(r.sheets[0].at({29999, 15}), number(2999915));
    EXPECT_EQ(r.sheets[0].at({30000, 0}), text("fim"));
    EXPECT_EQ(r.sheets[1].at({65535, 255}), text("última"));
    // 65536 doesn't fit in 16 bits, so this also checks that the row count is stored wider.
    EXPECT_EQ(r.dims[1], (std::pair<uint32_t, uint32_t>{65536, 256}));
}

TEST_F(XlsTest, CellsPastTheFormatsLimitsAreRefused)
{
    xlsx::Workbook book(path("f.xls"), xlsx::Format::Xls);
    // The last valid row is 65535 and the last valid column 255, so both calls are one past the
    // limit.
    EXPECT_THROW(book.writeNumber(65536, 0, 1), std::runtime_error);
    EXPECT_THROW(book.writeText(0, 256, QStringLiteral("x")), std::runtime_error);
    EXPECT_FALSE(QFile::exists(path("f.xls"))) << "nothing written before close";
    // The refused cells don't spoil the book: it still closes and leaves a file, though no cell
    // was accepted.
    book.close();
    EXPECT_TRUE(QFile::exists(path("f.xls")));
}

TEST_F(XlsTest, AnUnwritableFileRaises)
{
    // The parent directories don't exist. Writing the cell still succeeds, as the path matters
    // only at close, which must report the failure.
    xlsx::Workbook book(dir.filePath(QStringLiteral("nao/existe/g.xls")), xlsx::Format::Xls);
    book.writeNumber(0, 0, 1);
    EXPECT_THROW(book.close(), std::runtime_error);
}

} // namespace
