#include "textfile/TaxFile.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textfile {

namespace {

constexpr char kUnmapped = '?';

// Windows-1252 byte of a code point below U+0100: Latin-1 everywhere except 0x80-0x9F, where
// Windows-1252 has printable characters. Of the C1 controls only the five that Windows maps
// to the code page's unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their byte.
constexpr std::array<char, 256> makeLowTable()
{
    std::array<char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[static_cast<size_t>(i)] = (i >= 0x80 && i <= 0x9F) ? kUnmapped : static_cast<char>(i);
    for (int i : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        t[static_cast<size_t>(i)] = static_cast<char>(i);
    return t;
}

constexpr std::array<char, 256> kLow = makeLowTable();

// Code points above U+00FF that have a byte in Windows-1252 (its 0x80-0x9F row).
char highToCp1252(char32_t cp)
{
    switch (cp) {
    case 0x20AC: return '\x80';
    case 0x201A: return '\x82';
    case 0x0192: return '\x83';
    case 0x201E: return '\x84';
    case 0x2026: return '\x85';
    case 0x2020: return '\x86';
    case 0x2021: return '\x87';
    case 0x02C6: return '\x88';
    case 0x2030: return '\x89';
    case 0x0160: return '\x8A';
    case 0x2039: return '\x8B';
    case 0x0152: return '\x8C';
    case 0x017D: return '\x8E';
    case 0x2018: return '\x91';
    case 0x2019: return '\x92';
    case 0x201C: return '\x93';
    case 0x201D: return '\x94';
    case 0x2022: return '\x95';
    case 0x2013: return '\x96';
    case 0x2014: return '\x97';
    case 0x02DC: return '\x98';
    case 0x2122: return '\x99';
    case 0x0161: return '\x9A';
    case 0x203A: return '\x9B';
    case 0x0153: return '\x9C';
    case 0x017E: return '\x9E';
    case 0x0178: return '\x9F';
    default: return kUnmapped;
    }
}

inline char toCp1252(char32_t cp)
{
    return cp < 0x100 ? kLow[cp] : highToCp1252(cp);
}

inline bool isCont(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Well-formed UTF-8 as Unicode defines it (no overlongs, no surrogates, nothing past U+10FFFF).
bool isWellFormedUtf8(const unsigned char* p, const unsigned char* end)
{
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        qsizetype len;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        if (end - p < len || p[1] < lo || p[1] > hi)
            return false;
        for (qsizetype i = 2; i < len; ++i) {
            if (!isCont(p[i]))
                return false;
        }
        p += len;
    }
    return true;
}

} // namespace

IoError IoError::fromErrno(int errorCode)
{
    return IoError(errorCode, QStringLiteral("I/O error %1: %2")
                                  .arg(errorCode)
                                  .arg(QString::fromStdString(std::generic_category().message(errorCode))));
}

TaxFile::TaxFile() = default;

TaxFile::~TaxFile()
{
    closeQuietly();
}

void TaxFile::open(const QString& path)
{
    if (isOpen())
        close();
    m_path.clear();
    m_regular = false;
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw IoError::fromErrno(errno);
    struct stat st {};
    m_regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    m_fd = fd;
    m_path = path;
    if (!m_buffer)
        m_buffer = std::make_unique<char[]>(static_cast<size_t>(kBufferSize));
    m_out = m_buffer.get();
    m_end = m_out + kBufferSize;
}

void TaxFile::requireOpen() const
{
    if (m_fd < 0)
        throw IoError::fromErrno(EBADF);
}

void TaxFile::write(QStringView text)
{
    requireOpen();
    const char16_t* p = text.utf16();
    const char16_t* const e = p + text.size();
    while (p < e) {
        if (m_out == m_end)
            flushBuffer();
        const char16_t u = *p++;
        if (u < 0x80) {
            *m_out++ = static_cast<char>(u);
        } else if (QChar::isSurrogate(u)) {
            // A pair is one character outside the BMP; a lone half has no byte either.
            if (QChar::isHighSurrogate(u) && p < e && QChar::isLowSurrogate(*p))
                ++p;
            *m_out++ = kUnmapped;
        } else {
            *m_out++ = toCp1252(u);
        }
    }
}

void TaxFile::writeLine(QStringView text)
{
    write(text);
    write(u"\r\n");
}

void TaxFile::writeUtf8(QByteArrayView utf8)
{
    requireOpen();
    const char* p = utf8.data();
    const char* const e = p + utf8.size();
    if (utf8.startsWith("\xEF\xBB\xBF"))
        p += 3; // QString::fromUtf8 drops a leading byte order mark
    // Cells are mostly ASCII: the bytes up to the first non-ASCII one are copied as they are.
    const char* ascii = p;
    while (ascii < e && static_cast<unsigned char>(*ascii) < 0x80)
        ++ascii;
    if (ascii < e && !isWellFormedUtf8(reinterpret_cast<const unsigned char*>(ascii),
                                       reinterpret_cast<const unsigned char*>(e))) {
        // Let Qt's decoder place the replacement characters, so both ways give the same bytes.
        write(QString::fromUtf8(utf8));
        return;
    }
    while (p < ascii) {
        if (m_out == m_end)
            flushBuffer();
        const qsizetype n = std::min(ascii - p, m_end - m_out);
        std::memcpy(m_out, p, static_cast<size_t>(n));
        m_out += n;
        p += n;
    }
    if (ascii < e)
        writeWellFormedUtf8(ascii, e);
}

void TaxFile::writeWellFormedUtf8(const char* p, const char* end)
{
    auto* u = reinterpret_cast<const unsigned char*>(p);
    auto* const e = reinterpret_cast<const unsigned char*>(end);
    while (u < e) {
        if (m_out == m_end)
            flushBuffer();
        const unsigned char c = *u;
        char32_t cp;
        if (c < 0x80) {
            cp = c;
            u += 1;
        } else if (c < 0xE0) {
            cp = (char32_t(c & 0x1F) << 6) | (u[1] & 0x3F);
            u += 2;
        } else if (c < 0xF0) {
            cp = (char32_t(c & 0x0F) << 12) | (char32_t(u[1] & 0x3F) << 6) | (u[2] & 0x3F);
            u += 3;
        } else {
            cp = 0x10000; // outside the BMP: no byte
            u += 4;
        }
        *m_out++ = toCp1252(cp);
    }
}

void TaxFile::flush()
{
    requireOpen();
    flushBuffer();
}

void TaxFile::flushBuffer()
{
    const char* p = m_buffer.get();
    qsizetype left = m_out - p;
    // What could not be written is dropped: the error is raised once, not again on close().
    m_out = m_buffer.get();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw IoError::fromErrno(errno);
        }
        if (n == 0)
            throw IoError::fromErrno(EIO);
        p += n;
        left -= n;
    }
}

void TaxFile::close()
{
    if (!isOpen())
        return;
    try {
        flushBuffer();
    } catch (...) {
        closeQuietly();
        throw;
    }
    const int fd = m_fd;
    m_fd = -1;
    // Linux releases the descriptor even when close() fails, so it is never retried.
    if (::close(fd) != 0 && errno != EINTR)
        throw IoError::fromErrno(errno);
}

void TaxFile::closeQuietly() noexcept
{
    if (!isOpen())
        return;
    try {
        flushBuffer();
    } catch (...) {
        // nobody to tell: the caller asked for a quiet close
    }
    ::close(m_fd);
    m_fd = -1;
}

void TaxFile::discard()
{
    closeQuietly();
    if (m_regular && !m_path.isEmpty())
        ::unlink(QFile::encodeName(m_path).constData());
    m_regular = false;
}

} // namespace textfile
