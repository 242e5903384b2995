#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <string>
#include <stdexcept>
#include <vector>

namespace textfile {

// A failed operation on a tax file, told the clerk in Portuguese with the file's path:
// 'Erro de E/S 2 ao gravar o arquivo "/x/DIEF.txt": arquivo ou pasta inexistente.', 2 being the
// errno. The machine's locale plays no part in the text.
class IoError : public std::runtime_error {
public:
    IoError(int errorCode, const QString& message, const QString& path = {})
        : std::runtime_error(message.toStdString()), m_code(errorCode), m_message(message), m_path(path) {}
    // errno of the failed call (EBADF for a file that is not open).
    int errorCode() const noexcept { return m_code; }
    const QString& message() const noexcept { return m_message; }
    // The file as the caller named it; empty when no file was named yet.
    const QString& path() const noexcept { return m_path; }

    enum class Operation { Write, Read };
    static IoError fromErrno(int errorCode, const QString& path, Operation operation = Operation::Write);

private:
    int m_code;
    QString m_message;
    QString m_path;
};

// What an errno means, in Portuguese ("arquivo ou pasta inexistente" for ENOENT).
QString ioErrorText(int errorCode);

// The whole content of a file (a generated file read back to be stored); raises IoError naming
// the path when it cannot be read.
QByteArray readWholeFile(const QString& path);

// What the file's rules changed in a text before it was written (flags, combined).
enum TextChangeKind : unsigned {
    DelimiterReplaced = 1,  // the field separator inside a value became a blank
    ControlReplaced = 2,    // a line break, tab or other control character became a blank
    Approximated = 4,       // a character without a Windows-1252 byte became its nearest one
    Unmapped = 8,           // a character without any near Windows-1252 character became "?"
};

// One value (or, written without one, one piece of a line) that the rules changed.
struct TextChange {
    qint64 line = 0;   // 1-based line of the file
    int field = -1;    // 0-based position of the value on its line; -1 when the writer gave none
    QString record;    // the line's first value (its record code), when written as a value
    QString text;      // the text as it came
    unsigned kinds = 0;
};

// The text file a tax-file generator writes: Windows-1252 bytes, lines ended by CR LF.
//
// Nothing a text holds can break a line: control characters (CR and LF among them) become a
// blank, and every character takes exactly one byte (positional records keep their lengths): its
// own, else the nearest Windows-1252 character (accents dropped), else "?". Each changed text is
// listed in changes().
//
// The file is written beside the target under a hidden temporary name and put in its place only
// by a close() that succeeds: a failed or killed run leaves whatever was at the path as it was.
// Output is buffered; a failed write raises IoError at the latest when the buffer is flushed
// (when it fills, on flush() and on close()).
class TaxFile {
public:
    TaxFile();
    ~TaxFile(); // without close() the run did not finish: the new file is discarded
    TaxFile(const TaxFile&) = delete;
    TaxFile& operator=(const TaxFile&) = delete;

    // Starts a new file for `path` (a device or a pipe is written directly). Fails as creating
    // the file itself would (missing folder, no write permission), leaving the path as it was.
    // Temporary files that a killed run of the same target left are removed. An already open
    // file is closed first.
    void open(const QString& path);
    void write(QStringView text);
    void writeLine(QStringView text = {});
    // Text given as UTF-8 (database cells): the same bytes as write(QString::fromUtf8(utf8)),
    // a leading byte order mark dropped as Qt drops it, but without building the QString.
    void writeUtf8(QByteArrayView utf8);
    // One value of a line at position `field`: as write(), and `delimiter` (when not null) also
    // becomes a blank; a change is listed with the value's position and the line's record code.
    void writeValue(QStringView text, int field, QChar delimiter = {});
    void writeValueUtf8(QByteArrayView utf8, int field, QChar delimiter = {});
    void flush();
    // Flushes and reads back what was written since open(), from the file that close() will put
    // in place: a run stores it before it commits, and commits before the file replaces the
    // previous one. Raises IoError when it cannot be read.
    QByteArray writtenBytes();
    // Flushes, syncs and puts the file in place of the target; raises when any step fails, and
    // then the target is left as it was (the file is closed all the same).
    // Closing a file that is not open does nothing.
    void close();
    // As close(), with the run's commit: the file is put in place and then `commit` called; a
    // file that cannot be put in place is not committed, and a commit that raises puts the
    // previous file back (or removes the new one when there was none). The store of a run and
    // its file so go together: both new, or both as before. Where the folder cannot keep the
    // previous file aside (no hard links), the commit goes first and a failing one keeps it.
    void close(const std::function<void()>& commit);
    // Closes without raising and removes what the run wrote: the temporary file, or the file a
    // close() had already put in place. Never removes something that is not a regular file.
    void discard();

    bool isOpen() const { return m_fd >= 0; }
    // Path of the open file, or of the last one opened after it was closed.
    const QString& path() const { return m_path; }

    // The texts changed since open(), in file order; at most kMaxListedChanges of them are kept,
    // changeCount() counts them all.
    const std::vector<TextChange>& changes() const { return m_changes; }
    qint64 changeCount() const { return m_changeCount; }
    static constexpr size_t kMaxListedChanges = 10000;

    // Successful closes of this process are numbered: read the number before a run, and ask
    // afterwards whether the file now at `path` was put there by a close() since.
    static quint64 commitSerial();
    static bool committedSince(const QString& path, quint64 serial);

private:
    static constexpr qsizetype kBufferSize = 64 * 1024;

    void requireOpen() const;
    void finishWriting();
    void placeTemporary();
    void flushBuffer();
    void closeQuietly() noexcept;
    void removeTemporary() noexcept;
    unsigned put(QStringView text, char16_t delimiter);
    unsigned putUtf8(QByteArrayView utf8, char16_t delimiter);
    unsigned putWellFormedUtf8(const char* p, const char* end, char16_t delimiter);
    void noteChange(QStringView text, int field, unsigned kinds);
    void noteValue(int field, QStringView text);

    int m_fd = -1;
    bool m_regular = false;    // the target is (or will be) a regular file
    QString m_path;            // as the caller gave it
    QByteArray m_target;       // where close() puts the file
    QByteArray m_temporary;    // the file being written; empty when writing the target directly
    QByteArray m_committed;    // the target a close() filled, until the next open
    std::unique_ptr<char[]> m_buffer;
    char* m_out = nullptr; // next free byte of m_buffer
    char* m_end = nullptr;

    qint64 m_line = 1;
    QString m_lineRecord;
    std::string m_lineRecordBytes; // the record code as written from UTF-8, until a change needs it
    bool m_lineRecordUtf8 = false;
    unsigned m_linePending = 0; // changes of write() on this line not yet listed
    QString m_linePendingText;
    std::vector<TextChange> m_changes;
    qint64 m_changeCount = 0;
};

} // namespace textfile
