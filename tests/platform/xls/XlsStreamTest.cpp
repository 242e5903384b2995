#include "xlsx/XlsStream.h"
#include "xlsx/Xlsx.h"

#include "XlrdCells.h"
#include "XlsReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class XlsStreamTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        xls::StreamBook::maxStream = 0xFFFFFFFFu;
        xls::StreamBook::lockOffset = 0x7FFFFF00u;
    }
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray bytes(const QString& p) const
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

QString ref(int row, int col)
{
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

// Two sheets with every kind of cell: texts of one byte a character and of two, a text longer
// than a record, texts repeated, enough distinct ones for the table to go on in CONTINUE records
// and its index to double its buckets; numbers, dates, dates with time; a cell at the sheet's
// last row and column. `expected` gets each cell as the public reader tells it.
void fill(xlsx::Workbook& book, std::vector<std::map<QString, QString>>* expected)
{
    auto& first = expected->emplace_back();
    book.addSheet(QStringLiteral("Notas"));
    book.setColumnWidth(0, 12.5);
    book.setColumnWidth(3, 40);
    const QString wide = QStringLiteral("Ação € ✓");
    const QString longLatin(9000, QChar(u'é'));
    const QString longWide = QString(5000, QChar(u'€')) + u'x';
    book.writeText(0, 0, QStringLiteral("Código"));
    book.writeText(0, 1, wide);
    book.writeText(0, 2, longLatin);
    book.writeText(0, 3, longWide);
    first[ref(0, 0)] = QStringLiteral("s:Código");
    first[ref(0, 1)] = QStringLiteral("s:") + wide;
    first[ref(0, 2)] = QStringLiteral("s:") + longLatin;
    first[ref(0, 3)] = QStringLiteral("s:") + longWide;
    for (int r = 1; r <= 3000; ++r) {
        const QString t = QStringLiteral("Nota fiscal nº %1 — ").arg(r) + QString(r % 37, QChar(u'ç'));
        book.writeText(r, 0, t);
        book.writeText(r, 1, r % 3 ? QStringLiteral("Saída") : QString()); // repeated, or no cell
        book.writeNumber(r, 2, r * 1.25 - 0.1);
        book.writeDateTime(r, 3, QDateTime(QDate(2026, 1, 31), QTime(0, 0)));
        book.writeDateTime(r, 4, QDateTime(QDate(1900, 3, 1), QTime(12, 0)));
        first[ref(r, 0)] = QStringLiteral("s:") + t;
        if (r % 3)
            first[ref(r, 1)] = QStringLiteral("s:Saída");
        first[ref(r, 2)] = QStringLiteral("n:") + QString::asprintf("%.16G", r * 1.25 - 0.1);
        first[ref(r, 3)] = QStringLiteral("n dd/mm/yyyy:46053");
        first[ref(r, 4)] = QStringLiteral("n dd/mm/yyyy hh:mm:ss:61.5");
    }
    auto& second = expected->emplace_back();
    book.addSheet(QStringLiteral("Mais"));
    book.writeNumber(0, 0, 0.1 + 0.2);
    book.writeText(65535, 255, QStringLiteral("Código"));
    second[ref(0, 0)] = QStringLiteral("n:0.3");
    second[ref(65535, 255)] = QStringLiteral("s:Código");
}

// The streamed file reads back whole in a public reader, with the cells and widths written; the
// workbook built in memory with the same cells gives the same bytes; and the string table's
// index points at where its strings start.
TEST_F(XlsStreamTest, AStreamedBookIsReadBackAsWrittenAndAsTheOneBuiltInMemory)
{
    std::vector<std::map<QString, QString>> expected, again;
    {
        xlsx::Workbook book(path("s.xls"), xlsx::Format::Xls, true);
        fill(book, &expected);
        EXPECT_FALSE(QFileInfo::exists(path("s.xls"))) << "nothing at the path before close";
        book.close();
    }
    {
        xlsx::Workbook book(path("m.xls"), xlsx::Format::Xls);
        fill(book, &again);
        book.close();
    }
    QFile::remove(QDir::current().absoluteFilePath(QStringLiteral("xls_streamed.xls")));
    QFile::copy(path("s.xls"), QDir::current().absoluteFilePath(QStringLiteral("xls_streamed.xls"))); // to open by hand
    EXPECT_EQ(bytes(path("s.xls")), bytes(path("m.xls")));

    const std::vector<xlrdread::Sheet> read = xlrdread::read(path("s.xls"));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, QStringLiteral("Notas"));
    EXPECT_EQ(read[1].name, QStringLiteral("Mais"));
    for (size_t s = 0; s < read.size(); ++s) {
        EXPECT_EQ(read[s].cells.size(), expected[s].size()) << s;
        for (const auto& [r, v] : expected[s])
            EXPECT_EQ(read[s].cells.count(r) ? read[s].cells.at(r) : QStringLiteral("(none)"), v) << s << " " << r.toStdString();
    }
    EXPECT_EQ(read[0].widths, (std::map<int, int>{{0, 3200}, {3, 10240}}));

    const xlsread::Read r = xlsread::read(path("s.xls"));
    const xlsread::Record* ext = nullptr;
    for (const xlsread::Record& rec : r.records) {
        EXPECT_LE(rec.data.size(), 8224) << "record " << rec.type;
        if (rec.type == 0x00FF)
            ext = &rec;
    }
    ASSERT_TRUE(ext);
    const uint32_t bucket = xlsread::u16(ext->data, 0);
    const qsizetype buckets = (ext->data.size() - 2) / 8;
    EXPECT_GT(bucket, 8u) << "more than 128 buckets of 8";
    EXPECT_LE(buckets, 128);
    EXPECT_EQ(buckets, static_cast<qsizetype>((r.strings.size() + bucket - 1) / bucket));
    for (qsizetype k = 0; k < buckets; ++k) {
        const uint32_t at = xlsread::u32(ext->data, 2 + k * 8), inRecord = xlsread::u16(ext->data, 6 + k * 8);
        const QString& s = r.strings.at(static_cast<size_t>(k * bucket));
        bool found = false;
        for (const xlsread::Record& rec : r.records)
            if ((rec.type == 0x00FC || rec.type == 0x003C) && rec.at + 4 <= at && at < rec.at + 4 + rec.data.size()) {
                found = true;
                EXPECT_EQ(at - rec.at, inRecord) << k;
                EXPECT_EQ(xlsread::u16(rec.data, at - rec.at - 4), static_cast<uint32_t>(s.size())) << k;
            }
        EXPECT_TRUE(found) << k;
    }
}

// A book whose file would reach the compound file's range-lock bytes (lowered here from 2 GB)
// is written in 4096-byte sectors, the sector over those bytes in no chain and left empty;
// the stream a public reader of compound files takes out of it reads back as written, the
// same as the stream of the file in 512-byte sectors that a smaller book gets.
TEST_F(XlsStreamTest, ABookPastTwoGigabytesIsWrittenInLargeSectors)
{
    std::vector<std::map<QString, QString>> expected, unused;
    {
        xlsx::Workbook book(path("v3.xls"), xlsx::Format::Xls, true);
        fill(book, &unused);
        book.close();
    }
    const QByteArray v3 = bytes(path("v3.xls"));
    ASSERT_GT(v3.size(), 100000);
    for (const std::uint64_t lock : {std::uint64_t(v3.size()) / 2 + 77, std::uint64_t(4096 * 3)}) {
        SCOPED_TRACE(lock);
        xls::StreamBook::lockOffset = lock;
        {
            xlsx::Workbook book(path("v4.xls"), xlsx::Format::Xls, true);
            expected.clear();
            fill(book, &expected);
            book.close();
        }
        const QByteArray v4 = bytes(path("v4.xls"));
        EXPECT_EQ(xlsread::u16(v4, 0x1A), 4u) << "version 4";
        EXPECT_EQ(xlsread::u16(v4, 0x1E), 12u) << "4096-byte sectors";
        EXPECT_EQ(xlsread::u32(v4, 0x28), 1u) << "its directory sectors counted";
        EXPECT_EQ(xlsread::u32(v4, 0x38), 4096u);
        EXPECT_EQ(v4.size() % 4096, 0);
        EXPECT_EQ(v4.mid(512, 4096 - 512), QByteArray(4096 - 512, '\0')) << "the header's sector past its fields";
        const qsizetype lockSector = static_cast<qsizetype>(lock / 4096); // counting the header's
        EXPECT_EQ(v4.mid(lockSector * 4096, 4096), QByteArray(4096, '\0')) << "the range-lock sector holds nothing";

        const xlsread::Read r4 = xlsread::read(path("v4.xls")), r3 = xlsread::read(path("v3.xls"));
        EXPECT_EQ(r4.streamSize, r3.streamSize);
        EXPECT_EQ(r4.sheets, r3.sheets);
        const std::vector<xlrdread::Sheet> read = xlrdread::read(path("v4.xls"), xlrdread::Opener::Olefile);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[1].name, QStringLiteral("Mais"));
        for (size_t s = 0; s < read.size(); ++s) {
            EXPECT_EQ(read[s].cells.size(), expected[s].size()) << s;
            for (const auto& [ref, v] : expected[s])
                EXPECT_EQ(read[s].cells.count(ref) ? read[s].cells.at(ref) : QStringLiteral("(none)"), v) << s << " " << ref.toStdString();
        }
    }
    // The smaller book's file, as the same reader takes it, is the one in 512-byte sectors.
    EXPECT_EQ(xlsread::u16(v3, 0x1A), 3u);
    EXPECT_EQ(xlrdread::read(path("v3.xls"), xlrdread::Opener::Olefile).at(1).cells.at(QStringLiteral("IV65536")),
              QStringLiteral("s:Código"));
}

// Out of order: refused rather than written wrong. Dropped midway, past the size the format
// takes, or on a path that cannot be written: no file, and a file it was to replace as it was.
TEST_F(XlsStreamTest, MisuseIsRefusedAndABookNotWrittenWholeLeavesNoFile)
{
    {
        xlsx::Workbook book(path("x.xls"), xlsx::Format::Xls, true);
        book.writeNumber(0, 1, 1);
        EXPECT_THROW(book.writeNumber(0, 0, 1), std::logic_error);
        book.writeNumber(1, 0, 1);
        EXPECT_THROW(book.writeText(0, 5, QStringLiteral("x")), std::logic_error);
        EXPECT_THROW(book.writeNumber(65536, 0, 1), std::runtime_error);
        EXPECT_THROW(book.writeNumber(2, 256, 1), std::runtime_error);
        EXPECT_THROW(book.selectSheet(1), std::out_of_range);
        book.discard();
    }
    EXPECT_FALSE(QFileInfo::exists(path("x.xls")));

    {
        QFile f(path("existe.xls"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antes");
    }
    xls::StreamBook::maxStream = 20000;
    for (const char* name : {"grande.xls", "existe.xls"}) {
        xlsx::Workbook book(path(name), xlsx::Format::Xls, true);
        for (int r = 0; r < 2000; ++r)
            book.writeNumber(r, 0, r);
        EXPECT_THROW(book.close(), std::runtime_error) << name;
    }
    // Past it while the rows still come: refused then, in the clerk's words, not once the
    // month has been read whole.
    {
        xlsx::Workbook book(path("maior.xls"), xlsx::Format::Xls, true);
        int r = 0;
        try {
            for (; r < 20000; ++r)
                book.writeNumber(r, 0, r);
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("A planilha .xls passa do tamanho que o formato comporta (0 MB): exporte em .xlsx"));
        }
        EXPECT_LT(r, 20000);
        book.discard();
    }
    EXPECT_FALSE(QFileInfo::exists(path("maior.xls")));
    EXPECT_FALSE(QFileInfo::exists(path("grande.xls")));
    EXPECT_EQ(bytes(path("existe.xls")), QByteArray("antes"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"existe.xls"});

    xlsx::Workbook book(dir.filePath(QStringLiteral("nao/existe/g.xls")), xlsx::Format::Xls, true);
    book.writeNumber(0, 0, 1);
    EXPECT_THROW(book.close(), std::runtime_error);
}

} // namespace
