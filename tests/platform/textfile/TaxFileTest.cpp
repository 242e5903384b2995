#include "textfile/TaxFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using textfile::IoError;
using textfile::TaxFile;

namespace {

class TaxFileTest : public ::testing::Test {
protected:
    QString filePath(const QString& name = QStringLiteral("out.txt")) const { return m_dir.filePath(name); }

    static QByteArray readAll(const QString& path)
    {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return "<missing>";
        return in.readAll();
    }

    // What write(text) puts in a file.
    QByteArray bytesOf(QStringView text)
    {
        TaxFile f;
        f.open(filePath());
        f.write(text);
        f.close();
        return readAll(filePath());
    }

    QTemporaryDir m_dir;
};

struct Cp1252Case {
    const char16_t* text;
    const char* bytes;
};

TEST_F(TaxFileTest, WritesWindows1252Bytes)
{
    const Cp1252Case cases[] = {
        {u"plain ASCII |0123|", "plain ASCII |0123|"},
        {u"ç", "\xE7"},
        {u"ã", "\xE3"},
        {u"É", "\xC9"},
        {u"€", "\x80"},
        {u"‚", "\x82"},
        {u"Ação Fiscal São João", "A\xE7\xE3o Fiscal S\xE3o Jo\xE3o"},
        {u"\u00A0ÿ°ª", "\xA0\xFF\xB0\xAA"}, // Latin-1 range keeps its bytes
        // The whole 0x80-0x9F row of the code page.
        {u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ", "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"},
        {u"‘’“”•–—˜™š›œžŸ", "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
        // No Windows-1252 byte: one "?" each.
        {u"ĀŁ中", "???"},
        {u"\u0080\u0082\u009F", "???"},       // C1 controls that the code page does not map
        {u"a\U0001F600b", "a?b"},              // outside the BMP: one "?" for the pair
        {u"a\xD83D" u"b", "a?b"},              // lone high surrogate
        {u"a\xDE00", "a?"},                    // lone low surrogate
        {u"\xD83D", "?"},                      // high surrogate at the very end
        {u"\uFEFFx", "?x"},                    // a byte order mark is an ordinary character here
        {u"a\nb\rc", "a\nb\rc"},               // no line-end translation inside a write
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(bytesOf(c.text), QByteArray(c.bytes));
    }
}

TEST_F(TaxFileTest, LinesEndWithCrLf)
{
    TaxFile f;
    f.open(filePath());
    f.writeLine(u"|0000|ção|");
    f.writeLine();
    f.write(u"|9999|");
    f.write(u"2|");
    f.writeLine();
    f.close();
    EXPECT_EQ(readAll(filePath()), QByteArray("|0000|\xE7\xE3o|\r\n\r\n|9999|2|\r\n"));
}

TEST_F(TaxFileTest, Utf8GivesTheSameBytesAsTheDecodedText)
{
    const QByteArray inputs[] = {
        "",
        "ABC 123",
        "A\xC3\xA7\xC3\xA3o",                  // Ação
        "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xC5\xA0", // € “x” Š
        "\xF0\x9F\x98\x80!",                   // outside the BMP
        "\xEF\xBB\xBF" "ABC",                  // leading byte order mark: Qt drops it
        "x\xEF\xBB\xBFy",                      // one inside stays a character
        "\xEF\xBB\xBF\xEF\xBB\xBFz",           // only the first one is dropped
        "ab\xC3",                              // truncated sequence
        "a\xFF\xFE" "b",                       // bytes that are never UTF-8
        "\xC0\xAF",                            // overlong
        "\xED\xA0\x80",                        // encoded surrogate
        "\xE7\xE3o",                           // Latin-1 bytes
    };
    for (const QByteArray& in : inputs) {
        SCOPED_TRACE(in.toHex().toStdString());
        TaxFile f;
        f.open(filePath());
        f.writeUtf8(in);
        f.close();
        EXPECT_EQ(readAll(filePath()), bytesOf(QString::fromUtf8(in)));
    }
}

// Lines long enough to cross many buffer boundaries, with pairs and multi-byte sequences
// landing on every offset: nothing is lost, doubled or split.
TEST_F(TaxFileTest, LongOutputAcrossBufferBoundaries)
{
    QByteArray expected;
    {
        TaxFile f;
        f.open(filePath());
        for (int i = 0; i < 3000; ++i) {
            const int k = 1 + i % 97;
            QString text;
            QByteArray utf8;
            for (int j = 0; j < k; ++j) {
                text += QStringLiteral("ç\U0001F600€a");
                utf8 += "\xC3\xA9\xF0\x9F\x98\x80\xE2\x84\xA2" "b"; // é 😀 ™ b
                expected += "\xE7?\x80" "a";
            }
            for (int j = 0; j < k; ++j)
                expected += "\xE9?\x99" "b";
            expected += "\r\n";
            f.write(text);
            f.writeUtf8(utf8);
            f.writeLine();
        }
        f.close();
    }
    ASSERT_GT(expected.size(), 1'000'000);
    EXPECT_EQ(readAll(filePath()), expected);
}

TEST_F(TaxFileTest, OpenTruncatesAndDestructorFlushes)
{
    {
        QFile old(filePath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and longer content\r\n");
    }
    {
        TaxFile f;
        f.open(filePath());
        EXPECT_TRUE(f.isOpen());
        EXPECT_EQ(f.path(), filePath());
        f.writeLine(u"new");
    }
    EXPECT_EQ(readAll(filePath()), QByteArray("new\r\n"));
}

TEST_F(TaxFileTest, OpenFailureRaisesAndCreatesNothing)
{
    const QString path = m_dir.filePath(QStringLiteral("no-such-folder/out.txt"));
    TaxFile f;
    try {
        f.open(path);
        FAIL() << "open did not raise";
    } catch (const IoError& e) {
        EXPECT_EQ(e.errorCode(), ENOENT);
        EXPECT_EQ(e.message(), QStringLiteral("I/O error 2: No such file or directory"));
    }
    EXPECT_FALSE(f.isOpen());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_THROW(f.writeLine(u"x"), IoError);
}

TEST_F(TaxFileTest, WriteToAFileNotOpenRaises)
{
    TaxFile f;
    EXPECT_THROW(f.write(u"x"), IoError);
    EXPECT_THROW(f.writeUtf8("x"), IoError);
    EXPECT_THROW(f.write(QStringView()), IoError); // checked even when there is nothing to write
    f.open(filePath());
    f.writeLine(u"kept");
    f.close();
    EXPECT_FALSE(f.isOpen());
    try {
        f.writeLine(u"late");
        FAIL() << "write after close did not raise";
    } catch (const IoError& e) {
        EXPECT_EQ(e.errorCode(), EBADF);
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("I/O error 9")));
    }
    EXPECT_NO_THROW(f.close());
    EXPECT_EQ(readAll(filePath()), QByteArray("kept\r\n"));
}

// A full disk: the error reaches the writer as soon as the buffer is flushed, and close()
// reports what is still buffered.
TEST_F(TaxFileTest, FullDeviceRaisesIoError)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    {
        TaxFile f;
        f.open(QStringLiteral("/dev/full"));
        int lines = 0;
        try {
            for (; lines < 1'000'000; ++lines)
                f.writeLine(u"|C100|0|1|");
            FAIL() << "no error after " << lines << " lines";
        } catch (const IoError& e) {
            EXPECT_EQ(e.errorCode(), ENOSPC);
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("I/O error 28")));
        }
        EXPECT_LT(lines, 100'000); // raised by a flush, not deferred to the end
        f.close();
    }
    {
        TaxFile f;
        f.open(QStringLiteral("/dev/full"));
        f.writeLine(u"|9999|1|");
        try {
            f.close();
            FAIL() << "close did not raise";
        } catch (const IoError& e) {
            EXPECT_EQ(e.errorCode(), ENOSPC);
        }
        EXPECT_FALSE(f.isOpen());
    }
    {
        TaxFile f; // the destructor swallows the same failure
        f.open(QStringLiteral("/dev/full"));
        f.writeLine(u"x");
    }
}

TEST_F(TaxFileTest, DiscardRemovesThePartialFile)
{
    TaxFile f;
    f.open(filePath());
    f.writeLine(u"|0000|");
    f.discard();
    EXPECT_FALSE(f.isOpen());
    EXPECT_FALSE(QFileInfo::exists(filePath()));

    // After a close that failed, or any close, the file can still be discarded.
    f.open(filePath(QStringLiteral("second.txt")));
    f.writeLine(u"|0000|");
    f.close();
    ASSERT_TRUE(QFileInfo::exists(filePath(QStringLiteral("second.txt"))));
    f.discard();
    EXPECT_FALSE(QFileInfo::exists(filePath(QStringLiteral("second.txt"))));
}

TEST_F(TaxFileTest, DiscardLeavesSomethingThatIsNotARegularFile)
{
    const QByteArray fifo = QFile::encodeName(filePath(QStringLiteral("pipe")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK); // lets the writer open
    ASSERT_GE(reader, 0);
    TaxFile f;
    f.open(QString::fromLocal8Bit(fifo));
    f.writeLine(u"x");
    f.discard();
    ::close(reader);
    EXPECT_TRUE(QFileInfo::exists(QString::fromLocal8Bit(fifo)));
}

} // namespace
