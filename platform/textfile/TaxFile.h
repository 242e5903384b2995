#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <stdexcept>

namespace textfile {

// A failed operation on a tax file: "I/O error N: system text", N being the errno.
class IoError : public std::runtime_error {
public:
    IoError(int errorCode, const QString& message)
        : std::runtime_error(message.toStdString()), m_code(errorCode), m_message(message) {}
    // errno of the failed call (EBADF for a file that is not open).
    int errorCode() const noexcept { return m_code; }
    const QString& message() const noexcept { return m_message; }

    static IoError fromErrno(int errorCode);

private:
    int m_code;
    QString m_message;
};

// The text file a tax-file generator writes: Windows-1252 bytes, lines ended by CR LF.
//
// Output is buffered; a failed write raises IoError at the latest when the buffer is flushed
// (when it fills, on flush() and on close()). A character without a Windows-1252 byte is
// written as "?", and so is a character outside the BMP (one "?" for the pair).
class TaxFile {
public:
    TaxFile();
    ~TaxFile(); // closes; errors are swallowed here, call close() to see them
    TaxFile(const TaxFile&) = delete;
    TaxFile& operator=(const TaxFile&) = delete;

    // Creates the file, or truncates an existing one. A file that cannot be opened is left as
    // it was. An already open file is closed first.
    void open(const QString& path);
    void write(QStringView text);
    void writeLine(QStringView text = {});
    // Text given as UTF-8 (database cells): the same bytes as write(QString::fromUtf8(utf8)),
    // a leading byte order mark dropped as Qt drops it, but without building the QString.
    void writeUtf8(QByteArrayView utf8);
    void flush();
    // Flushes and closes; raises when either fails (the file is closed all the same).
    // Closing a file that is not open does nothing.
    void close();
    // Closes without raising and removes the file: a failed generation leaves no partial file.
    // Only regular files are removed (never a device such as /dev/null).
    void discard();

    bool isOpen() const { return m_fd >= 0; }
    // Path of the open file, or of the last one opened after it was closed.
    const QString& path() const { return m_path; }

private:
    static constexpr qsizetype kBufferSize = 64 * 1024;

    void requireOpen() const;
    void flushBuffer();
    void closeQuietly() noexcept;
    void writeWellFormedUtf8(const char* p, const char* end);

    int m_fd = -1;
    bool m_regular = false;
    QString m_path;
    std::unique_ptr<char[]> m_buffer;
    char* m_out = nullptr; // next free byte of m_buffer
    char* m_end = nullptr;
};

} // namespace textfile
