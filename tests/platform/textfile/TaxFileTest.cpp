#include "textfile/TaxFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using textfile::IoError;
using textfile::TaxFile;
using textfile::TextChange;

namespace {

class TaxFileTest : public ::testing::Test {
protected:
    QString filePath(const QString& name = QStringLiteral("out.txt")) const { return m_dir.filePath(name); }
    QStringList allFiles() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    QStringList visibleFiles() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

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
        // No Windows-1252 byte: the nearest character, else one "?" each.
        {u"ĀŁ中", "AL?"},
        {u"\u0080\u0082\u009F", "   "},       // C1 controls are controls: blanks
        {u"a\U0001F600b", "a?b"},              // outside the BMP: one "?" for the pair
        {u"a\xD83D" u"b", "a?b"},              // lone high surrogate
        {u"a\xDE00", "a?"},                    // lone low surrogate
        {u"\xD83D", "?"},                      // high surrogate at the very end
        {u"\uFEFFx", "?x"},                    // a byte order mark is an ordinary character here
        {u"a\nb\rc", "a b c"},                 // a line break inside a text never ends the line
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

// The new file takes the old one's place only when close() succeeds; until then, and for good
// when the writer goes without closing (a failed run), the old file stays as it was.
TEST_F(TaxFileTest, CloseReplacesTheOldFileAndNothingElseDoes)
{
    const QByteArray old = "an older and longer content\r\n";
    {
        QFile f(filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(filePath()).constData(), 0640), 0);
    {
        TaxFile f;
        f.open(filePath());
        EXPECT_TRUE(f.isOpen());
        EXPECT_EQ(f.path(), filePath());
        f.writeLine(u"new");
        f.write(u"\u00e7"); // still in the buffer: writtenBytes() flushes it
        // What a run stores before it commits, read from the file not yet in place.
        EXPECT_EQ(f.writtenBytes(), QByteArray("new\r\n\xE7"));
        EXPECT_EQ(readAll(filePath()), old);
        EXPECT_EQ(visibleFiles(), QStringList{QStringLiteral("out.txt")});
    }
    EXPECT_EQ(readAll(filePath()), old);
    EXPECT_EQ(allFiles(), QStringList{QStringLiteral("out.txt")}) << "the temporary file is gone";

    TaxFile f;
    f.open(filePath());
    f.writeLine(u"new");
    f.close();
    EXPECT_EQ(readAll(filePath()), QByteArray("new\r\n"));
    EXPECT_EQ(allFiles(), QStringList{QStringLiteral("out.txt")});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(filePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the replaced file keeps its permissions";
}

// Closing with the run's commit: the file and the commit go together. A commit that raises
// leaves the folder as it was (the previous file, or none); a file that cannot be put in place
// (the target became a folder) is never committed.
TEST_F(TaxFileTest, CloseWithTheCommitKeepsTheFolderAsTheCommitLeavesTheStore)
{
    const QByteArray old = "previous\r\n";
    struct Case {
        const char* name;
        bool previous;     // a file at the path before the run
        bool folder;       // the path becomes a folder before close
        bool commitFails;
        const char* content; // at the path afterwards; nullptr: no regular file
        bool committed;
        const char* error;
    };
    const Case cases[] = {
        {"committed over a previous file", true, false, false, "new\r\n", true, nullptr},
        {"committed, no previous file", false, false, false, "new\r\n", true, nullptr},
        {"failed commit: the previous file back", true, false, true, "previous\r\n", true, "commit refused"},
        {"failed commit: still no file", false, false, true, nullptr, true, "commit refused"},
        {"the path a folder: nothing committed", false, true, false, nullptr, false, "Erro de E/S 21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = filePath(QStringLiteral("c.txt"));
        QDir(path).removeRecursively();
        QFile::remove(path);
        if (c.previous) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        TaxFile f;
        f.open(path);
        f.writeLine(u"new");
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        bool committed = false;
        QString error;
        try {
            f.close([&] {
                committed = true;
                // The commit comes once the new file is in place.
                EXPECT_EQ(readAll(path), QByteArray("new\r\n"));
                if (c.commitFails)
                    throw std::runtime_error("commit refused");
            });
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(committed, c.committed);
        if (c.error) {
            EXPECT_TRUE(error.startsWith(QLatin1String(c.error))) << error.toStdString();
        } else {
            EXPECT_EQ(error.toStdString(), "");
        }
        if (c.content) {
            EXPECT_EQ(readAll(path), QByteArray(c.content));
        } else {
            EXPECT_FALSE(QFileInfo(path).isFile());
        }
        EXPECT_EQ(allFiles(), QFileInfo(path).isFile() ? QStringList{QStringLiteral("c.txt")} : QStringList{})
            << "no temporary or kept copy is left";
        // A failed run discards: what is at the path stays.
        f.discard();
        if (c.content && c.error) {
            EXPECT_EQ(readAll(path), QByteArray(c.content));
        }
    }
}

// A link to the file stays a link; the file it names is replaced.
TEST_F(TaxFileTest, ALinkStaysALink)
{
    {
        QFile f(filePath(QStringLiteral("real.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\r\n");
    }
    ASSERT_TRUE(QFile::link(filePath(QStringLiteral("real.txt")), filePath(QStringLiteral("link.txt"))));
    TaxFile f;
    f.open(filePath(QStringLiteral("link.txt")));
    f.writeLine(u"new");
    f.close();
    EXPECT_TRUE(QFileInfo(filePath(QStringLiteral("link.txt"))).isSymLink());
    EXPECT_EQ(readAll(filePath(QStringLiteral("real.txt"))), QByteArray("new\r\n"));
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
        EXPECT_EQ(e.message(),
                  QStringLiteral("Erro de E/S 2 ao gravar o arquivo \"%1\": arquivo ou pasta inexistente.").arg(path));
        EXPECT_EQ(e.path(), path);
    }
    EXPECT_FALSE(f.isOpen());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_THROW(f.writeLine(u"x"), IoError);
}

// Every failure names the file as the clerk typed it and says what went wrong in Portuguese,
// whatever the machine's locale.
TEST_F(TaxFileTest, ErrorsNameThePathInPortuguese)
{
    const QString pasta = m_dir.filePath(QStringLiteral("pasta"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString semPasta = m_dir.filePath(QStringLiteral("falta/DIEF.txt"));
    struct Case {
        QString path;
        bool reading;
        QString message;
    } cases[] = {
        {semPasta, false, QStringLiteral("Erro de E/S 2 ao gravar o arquivo \"%1\": arquivo ou pasta inexistente.").arg(semPasta)},
        {pasta, false, QStringLiteral("Erro de E/S 21 ao gravar o arquivo \"%1\": o caminho é uma pasta, não um arquivo.").arg(pasta)},
        {semPasta, true, QStringLiteral("Erro de E/S 2 ao ler o arquivo \"%1\": arquivo ou pasta inexistente.").arg(semPasta)},
        {QString(), false, QStringLiteral("Erro de E/S 2: arquivo ou pasta inexistente.")},
    };
    for (const Case& c : cases) {
        try {
            if (c.reading) {
                textfile::readWholeFile(c.path);
            } else {
                TaxFile f;
                f.open(c.path);
            }
            ADD_FAILURE() << "no error for " << c.path.toStdString();
        } catch (const IoError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(QString::fromUtf8(e.what()), c.message);
            EXPECT_EQ(e.path(), c.path);
        }
    }
    EXPECT_EQ(textfile::ioErrorText(EACCES), QStringLiteral("permissão negada"));
    EXPECT_EQ(textfile::ioErrorText(12345), QStringLiteral("erro do sistema"));
    TaxFile f;
    f.open(filePath());
    f.writeLine(u"lido");
    f.close();
    EXPECT_EQ(textfile::readWholeFile(filePath()), QByteArray("lido\r\n"));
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
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Erro de E/S 9 ao gravar o arquivo \"%1\": o arquivo não está aberto.").arg(filePath()));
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
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Erro de E/S 28 ao gravar o arquivo \"/dev/full\": não há espaço livre no disco."));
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

struct ValueCase {
    const char16_t* text;
    char16_t delimiter;
    const char* bytes;
    unsigned kinds;
};

// One character always gives one byte, so a positional record keeps its length: its own byte,
// else the nearest Windows-1252 character, else "?"; control characters and the separator
// become blanks. Each value so changed says how.
TEST_F(TaxFileTest, EveryCharacterTakesOneByteAndChangesAreTold)
{
    using namespace textfile;
    const ValueCase cases[] = {
        {u"Ação “Fiscal” – 10€", u'|', "A\xE7\xE3o \x93" "Fiscal\x94 \x96 10\x80", 0}, // all in the code page
        {u"Pipe|Dentro Ltda", u'|', "Pipe Dentro Ltda", DelimiterReplaced},
        {u"Pipe|Dentro Ltda", 0, "Pipe|Dentro Ltda", 0},                        // positional: no separator
        {u"Linha 1\r\nLinha 2", u'|', "Linha 1  Linha 2", ControlReplaced},
        {u"A\tB\x01" u"C\x7F" u"D\u0085E\u2028F", 0, "A B C D E F", ControlReplaced},
        {u"Łódź Ōsaka ŞİŞLİ", 0, "L\xF3" "dz Osaka SISLI", Approximated},      // accents and strokes dropped
        {u"‐‑‒−―", 0, "----\x97", Approximated},                               // dashes without a byte
        {u"ＡＢ１ ﬁ", 0, "AB1 ?", Approximated | Unmapped},                    // fullwidth forms; a ligature is two
        {u"东京 \U0001F600", 0, "?? ?", Unmapped},
        {u"\U0001D400\U0001D41B", 0, "Ab", Approximated},                         // outside the basic plane too
        {u"a|b\r\n中", u'|', "a b  ?", DelimiterReplaced | ControlReplaced | Unmapped},
    };
    for (const ValueCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        for (const bool utf8 : {false, true}) {
            TaxFile f;
            f.open(filePath());
            f.writeValue(u"REG", 0, QChar(c.delimiter));
            if (utf8)
                f.writeValueUtf8(text.toUtf8(), 1, QChar(c.delimiter));
            else
                f.writeValue(text, 1, QChar(c.delimiter));
            f.writeLine();
            f.close();
            EXPECT_EQ(readAll(filePath()), QByteArray("REG") + c.bytes + "\r\n") << "utf8 " << utf8;
            if (c.kinds == 0) {
                EXPECT_TRUE(f.changes().empty());
                continue;
            }
            ASSERT_EQ(f.changes().size(), 1u);
            const TextChange& ch = f.changes().front();
            EXPECT_EQ(ch.line, 1);
            EXPECT_EQ(ch.field, 1);
            EXPECT_EQ(ch.record, QStringLiteral("REG"));
            EXPECT_EQ(ch.text, text);
            EXPECT_EQ(ch.kinds, c.kinds);
        }
    }
}

// A record code written from a cell names the changes of its own line, and of no later one.
TEST_F(TaxFileTest, ARecordCodeFromUtf8NamesTheChangesOfItsLineOnly)
{
    TaxFile f;
    f.open(filePath());
    f.writeValueUtf8("C\xC3\x87", 0, u'|');
    f.writeValueUtf8("Pipe|Dentro", 1, u'|');
    f.writeLine();
    f.writeValueUtf8("C190", 0, u'|');
    f.writeLine();
    f.writeValue(u"x\ty", 1, u'|');
    f.writeLine();
    f.close();
    EXPECT_EQ(readAll(filePath()), QByteArray("C\xC7Pipe Dentro\r\nC190\r\nx y\r\n"));
    ASSERT_EQ(f.changes().size(), 2u);
    EXPECT_EQ(f.changes()[0].line, 1);
    EXPECT_EQ(f.changes()[0].record, QStringLiteral("C\u00C7"));
    EXPECT_EQ(f.changes()[1].line, 3);
    EXPECT_EQ(f.changes()[1].record, QString());
}

// Text written without a value position is listed by its line; lines are counted across values.
TEST_F(TaxFileTest, ChangesNameTheirLineFieldAndRecord)
{
    TaxFile f;
    f.open(filePath());
    f.writeLine(u"|0000|ok|");
    f.write(u"|");
    f.writeValue(u"0150", 0, u'|');
    f.write(u"|");
    f.writeValue(u"P1", 1, u'|');
    f.write(u"|");
    f.writeValueUtf8("Pipe|Dentro", 2, u'|');
    f.write(u"|");
    f.writeLine();
    f.writeLine(u"8813 nome\tcom tab");
    f.close();
    EXPECT_EQ(readAll(filePath()), QByteArray("|0000|ok|\r\n|0150|P1|Pipe Dentro|\r\n8813 nome com tab\r\n"));
    ASSERT_EQ(f.changes().size(), 2u);
    EXPECT_EQ(f.changeCount(), 2);
    EXPECT_EQ(f.changes()[0].line, 2);
    EXPECT_EQ(f.changes()[0].field, 2);
    EXPECT_EQ(f.changes()[0].record, QStringLiteral("0150"));
    EXPECT_EQ(f.changes()[0].text, QStringLiteral("Pipe|Dentro"));
    EXPECT_EQ(f.changes()[1].line, 3);
    EXPECT_EQ(f.changes()[1].field, -1);
    EXPECT_EQ(f.changes()[1].text, QStringLiteral("8813 nome\tcom tab"));
    EXPECT_EQ(f.changes()[1].kinds, unsigned(textfile::ControlReplaced));
    // A new file starts a new list.
    f.open(filePath());
    EXPECT_TRUE(f.changes().empty());
    f.discard();
}

// A run killed halfway (kill -9 of the process writing a big file) leaves the previous file
// byte for byte and nothing under the user's name; the next run removes the dead run's
// temporary file.
TEST_F(TaxFileTest, AKilledRunLeavesThePreviousFile)
{
    const QByteArray old = "|0000|019|0|ARQUIVO ANTERIOR|\r\n|9999|2|\r\n";
    {
        QFile f(filePath(QStringLiteral("EFD-03.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        TaxFile f;
        f.open(filePath(QStringLiteral("EFD-03.txt")));
        const QString line = QStringLiteral("|C170|1|ITEM|DESCRICAO DO ITEM|1,00|UN|10,00|0,00|0|000|5102|") + QString(60, u'x');
        for (qint64 n = 0;; ++n) {
            f.writeLine(line);
            if (n == 100'000) { // some 13 MB on disk
                f.flush();
                const char c = 1;
                if (::write(ready[1], &c, 1) != 1)
                    ::_exit(2);
            }
        }
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(readAll(filePath(QStringLiteral("EFD-03.txt"))), old);
    EXPECT_EQ(visibleFiles(), QStringList{QStringLiteral("EFD-03.txt")});
    const QStringList left = allFiles();
    ASSERT_EQ(left.size(), 2) << left.join(u' ').toStdString();
    EXPECT_TRUE(left.contains(QStringLiteral("EFD-03.txt")));
    const QString temporary = left.filter(QStringLiteral(".EFD-03.txt.")).value(0);
    EXPECT_TRUE(temporary.endsWith(QStringLiteral(".tmp"))) << temporary.toStdString();
    EXPECT_GT(QFileInfo(m_dir.filePath(temporary)).size(), 10'000'000);

    // The temporary file of a run still alive is left alone.
    TaxFile alive;
    alive.open(filePath(QStringLiteral("EFD-03.txt")));
    TaxFile next;
    next.open(filePath(QStringLiteral("EFD-03.txt")));
    EXPECT_FALSE(allFiles().contains(temporary)) << "the dead run's file is removed";
    EXPECT_EQ(allFiles().size(), 3) << "EFD-03.txt and the temporary files of the two open runs";
    next.writeLine(u"|0000|NOVO|");
    next.close();
    EXPECT_EQ(readAll(filePath(QStringLiteral("EFD-03.txt"))), QByteArray("|0000|NOVO|\r\n"));
    alive.discard();
    EXPECT_EQ(allFiles(), QStringList{QStringLiteral("EFD-03.txt")});
}

// A full disk: the write that fails raises, the previous file stays byte for byte and the
// temporary file goes. The disk is a tmpfs of 256 kB mounted for the test; where mounting is not
// allowed the same failure comes from a file-size limit in a child process (EFBIG).
TEST_F(TaxFileTest, AFullDiskLeavesThePreviousFile)
{
    const QString disk = m_dir.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    const QByteArray diskName = QFile::encodeName(disk);
    const bool mounted = ::mount("tmpfs", diskName.constData(), "tmpfs", 0, "size=256k") == 0;
    struct Unmount {
        bool mounted;
        const QByteArray& name;
        ~Unmount()
        {
            if (mounted)
                ::umount(name.constData());
        }
    } unmount{mounted, diskName};
    const QString path = disk + QStringLiteral("/DIME.txt");
    const QByteArray old = QByteArray(100'000, 'o') + "\r\n";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(old), old.size());
    }
    const auto run = [&path]() -> int { // the errno of the failure, 0 when none
        TaxFile f;
        f.open(path);
        try {
            for (int i = 0; i < 20'000; ++i)
                f.writeLine(QStringLiteral("22") + QString(124, u'0'));
            f.close();
        } catch (const IoError& e) {
            f.discard(); // what a generator does with a failed run
            return e.errorCode();
        }
        return 0;
    };
    if (mounted) {
        EXPECT_EQ(run(), ENOSPC);
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{200'000, 200'000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::_exit(run() == EFBIG ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("DIME.txt")});
}

// A caller tells a file that a run put in place from one that merely lies at the path.
TEST_F(TaxFileTest, ACommittedFileIsToldFromOneThatMerelyLiesThere)
{
    const QString path = filePath(QStringLiteral("GIA.txt"));
    quint64 mark = TaxFile::commitSerial();
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    EXPECT_FALSE(TaxFile::committedSince(path, mark));
    {
        TaxFile f;
        f.open(path);
        f.writeLine(u"failed run");
    }
    EXPECT_FALSE(TaxFile::committedSince(path, mark));
    {
        TaxFile f;
        f.open(path);
        f.writeLine(u"good run");
        f.close();
    }
    EXPECT_TRUE(TaxFile::committedSince(path, mark));
    EXPECT_TRUE(TaxFile::committedSince(m_dir.path() + QStringLiteral("/./GIA.txt"), mark));
    EXPECT_FALSE(TaxFile::committedSince(path, TaxFile::commitSerial())) << "not since a later mark";
    // Someone else's file at the path afterwards is not the run's.
    mark = TaxFile::commitSerial() - 1;
    ASSERT_TRUE(QFile::remove(path));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("other");
    }
    EXPECT_FALSE(TaxFile::committedSince(path, mark));
}

} // namespace
