#include "xlsx/Xlsx.h"
#include "xlsx/XlsxStream.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

QString unzip(const QStringList& args, int* rc = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), args);
    p.waitForFinished(60000);
    if (rc)
        *rc = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class XlsxStreamTest : public ::testing::Test {
protected:
    static constexpr int kRows = 20000;
    void TearDown() override { xlsx::detail::StreamBook::zip64Limit = 0xFFFFFFFFu; }
    QTemporaryDir dir;

    // Two sheets, with widths, every kind of cell, and texts that need escaping; the first one's
    // XML long enough to be deflated in several blocks.
    QString write(const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        xlsx::Workbook book(path, xlsx::Format::Xlsx, true);
        book.addSheet(QStringLiteral("Notas & \"Saídas\""));
        book.setColumnWidth(0, 12.5);
        book.setColumnWidth(1, 8.43);
        book.writeText(0, 0, QStringLiteral("Valor Contábil"));
        book.writeText(0, 1, QStringLiteral(" a<b>&c "));
        for (int r = 1; r <= kRows; ++r) {
            book.writeNumber(r, 0, r * 1.25);
            book.writeText(r, 1, QStringLiteral("linha\r%1\x01").arg(r));
            book.writeDateTime(r, 2, QDateTime(QDate(2026, 1, 31), QTime(0, 0)));
            book.writeDateTime(r, 3, QDateTime(QDate(1900, 3, 1), QTime(12, 0)));
            book.writeText(r, 4, QString()); // no cell
        }
        book.addSheet(QStringLiteral("Mais"));
        book.writeNumber(0, 27, 0.1 + 0.2);
        book.close();
        return path;
    }
};

// A plain file and one with every zip64 record are both read whole, part by part, as written.
TEST_F(XlsxStreamTest, ThePackageIsReadWholeWithAndWithoutZip64)
{
    const QString plain = write("plain.xlsx");
    xlsx::detail::StreamBook::zip64Limit = 0;
    const QString big = write("big.xlsx");
    for (const QString& path : {plain, big}) {
        SCOPED_TRACE(path.toStdString());
        int rc = -1;
        unzip({QStringLiteral("-tq"), path}, &rc);
        EXPECT_EQ(rc, 0);
        const QString list = unzip({QStringLiteral("-Z1"), path});
        EXPECT_EQ(list.split(u'\n', Qt::SkipEmptyParts),
                  (QStringList{QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("xl/worksheets/sheet2.xml"),
                               QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
                               QStringLiteral("xl/workbook.xml"), QStringLiteral("xl/_rels/workbook.xml.rels"),
                               QStringLiteral("xl/styles.xml")}));
        const QString sheet = unzip({QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
        EXPECT_TRUE(sheet.contains(QStringLiteral("<cols><col min=\"1\" max=\"1\" width=\"13.28515625\" customWidth=\"1\"/>"
                                                  "<col min=\"2\" max=\"2\" width=\"9.140625\"/></cols>")));
        EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"B1\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> a&lt;b&gt;&amp;c </t></is></c>")));
        EXPECT_TRUE(sheet.contains(QStringLiteral("<row r=\"20001\"><c r=\"A20001\"><v>25000</v></c>"
                                                  "<c r=\"B20001\" t=\"inlineStr\"><is><t>linha_x000D_20000_x0001_</t></is></c>"
                                                  "<c r=\"C20001\" s=\"1\"><v>46053</v></c><c r=\"D20001\" s=\"2\"><v>61.5</v></c></row>")))
            << sheet.right(300).toStdString();
        EXPECT_EQ(sheet.count(QStringLiteral("<row ")), kRows + 1);
        EXPECT_TRUE(sheet.endsWith(QStringLiteral("</worksheet>")));
        EXPECT_FALSE(sheet.contains(QStringLiteral("r=\"E2\"")));
        EXPECT_TRUE(unzip({QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet2.xml")})
                        .contains(QStringLiteral("<c r=\"AB1\"><v>0.3</v></c>")));
        EXPECT_TRUE(unzip({QStringLiteral("-p"), path, QStringLiteral("xl/workbook.xml")})
                        .contains(QStringLiteral("<sheet name=\"Notas &amp; &quot;Saídas&quot;\" sheetId=\"1\" r:id=\"rId1\"/>")));
        EXPECT_TRUE(unzip({QStringLiteral("-p"), path, QStringLiteral("xl/styles.xml")})
                        .contains(QStringLiteral("<numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/>"
                                                 "<numFmt numFmtId=\"165\" formatCode=\"dd/mm/yyyy hh:mm:ss\"/>")));
    }
}

// A text longer than a cell holds keeps its first 32 767 characters, in the book held whole and
// in the one written as it goes, given as text or as the database's UTF-8.
TEST_F(XlsxStreamTest, ATextLongerThanACellHoldsKeepsItsStart)
{
    const QString longa = QString(40000, u'x');
    const QString cabe = QString(32767, u'x');
    for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed);
        const QString path = dir.filePath(streamed ? QStringLiteral("s.xlsx") : QStringLiteral("m.xlsx"));
        xlsx::Workbook book(path, xlsx::Format::Xlsx, streamed);
        book.addSheet(QStringLiteral("Sheet1"));
        book.writeText(0, 0, longa);
        book.writeUtf8(1, 0, longa.toUtf8());
        book.close();
        const QString parte = unzip({QStringLiteral("-p"), path, streamed ? QStringLiteral("xl/worksheets/sheet1.xml")
                                                                          : QStringLiteral("xl/sharedStrings.xml")});
        EXPECT_EQ(parte.count(u'>' + cabe + u'<'), streamed ? 2 : 1); // held whole: one shared text
        EXPECT_FALSE(parte.contains(cabe + u'x'));
    }
}

// Out of order, or a width after the rows began: refused rather than written wrong; a book
// dropped midway leaves no file.
TEST_F(XlsxStreamTest, MisuseIsRefusedAndADiscardedBookLeavesNoFile)
{
    const QString path = dir.filePath(QStringLiteral("x.xlsx"));
    {
        xlsx::Workbook book(path, xlsx::Format::Xlsx, true);
        book.writeNumber(0, 1, 1);
        EXPECT_THROW(book.writeNumber(0, 0, 1), std::logic_error);
        book.writeNumber(1, 0, 1);
        book.writeNumber(2, 0, 1);
        EXPECT_THROW(book.setColumnWidth(0, 10), std::logic_error);
        EXPECT_THROW(book.writeNumber(1, 5, 1), std::logic_error);
        EXPECT_THROW(book.selectSheet(0 + 1), std::out_of_range);
        book.discard();
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A file that cannot be written whole (the disk full as the package ends): close raises, leaves
// no half file, and the book's end tries nothing more.
TEST_F(XlsxStreamTest, ABookThatCannotBeWrittenWholeRaisesAndLeavesNoFile)
{
    const qint64 whole = QFileInfo(write("whole.xlsx")).size();
    ASSERT_GT(whole, 1000);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
    rlimit small = old;
    small.rlim_cur = static_cast<rlim_t>(whole - 60); // within the central directory
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString path = dir.filePath(QStringLiteral("cheio.xlsx"));
    bool raised = false;
    try {
        write("cheio.xlsx"); // the same book
    } catch (const std::runtime_error&) {
        raised = true;
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(raised);
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
