#include "textfile/TaxFile.h"

#include <QChar>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace textfile {

namespace {

constexpr char kUnmapped = '?';
constexpr char kBlank = ' ';
constexpr QByteArrayView kTemporarySuffix(".tmp");
constexpr qsizetype kTemporaryTagLength = 6;
constexpr qsizetype kMaxNotedText = 200;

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

// Control characters never reach the file: C0, DEL, C1 and the Unicode line and paragraph
// separators all break or garble a record.
inline bool isControl(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

// The byte of a character that Windows-1252 has, or 0.
inline char ownByte(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100))
        return static_cast<char>(cp);
    if (cp < 0x100)
        return 0;
    const char b = highToCp1252(cp);
    return b == kUnmapped ? 0 : b;
}

// Marks and letters without a decomposition whose nearest Windows-1252 character is plain.
char nearestWithoutDecomposition(char32_t cp)
{
    switch (cp) {
    case 0x2010: case 0x2011: case 0x2012: case 0x2043: case 0x2212: case 0x2796: return '-';
    case 0x2015: return '\x97';                  // horizontal bar: em dash
    case 0x201B: case 0x2035: return '\x91';     // reversed quotation marks
    case 0x201F: case 0x2036: return '\x93';
    case 0x2032: case 0x02B9: case 0x02C8: return '\'';
    case 0x2033: case 0x02BA: return '"';
    case 0x02BC: return '\x92';                  // modifier apostrophe
    case 0x2044: case 0x2215: return '/';
    case 0x2216: return '\\';
    case 0x2217: return '*';
    case 0x2219: case 0x25CF: return '\x95';     // bullets
    case 0x2236: return ':';
    case 0x223C: return '~';
    case 0x0141: return 'L';
    case 0x0142: return 'l';
    case 0x0110: return 'D';
    case 0x0111: return 'd';
    case 0x0131: return 'i';
    case 0x0126: return 'H';
    case 0x0127: return 'h';
    case 0x0166: return 'T';
    case 0x0167: return 't';
    default: return 0;
    }
}

inline bool isCombining(char32_t cp)
{
    switch (QChar::category(cp)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return true;
    default: return false;
    }
}

// The nearest Windows-1252 character of one that has no byte: the base of its (canonical or
// compatibility) decomposition when the rest are combining marks, or 0. One character gives
// one byte, so positional records keep their lengths.
char nearestOf(char32_t cp, int depth = 0)
{
    if (const char b = nearestWithoutDecomposition(cp))
        return b;
    if (depth > 3)
        return 0;
    const QString d = QChar::decomposition(cp);
    if (d.isEmpty())
        return 0;
    const QList<uint> parts = d.toUcs4();
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (!isCombining(parts[i]))
            return 0;
    const char32_t base = parts.constFirst();
    if (isControl(base))
        return 0;
    if (const char b = ownByte(base))
        return b;
    return nearestOf(base, depth + 1);
}

// Byte and change kind of a character without a byte of its own, remembered per character of
// the basic plane (a file repeats its few foreign characters many times).
struct Mapped {
    char byte;
    unsigned kind;
};

Mapped mapForeign(char32_t cp)
{
    static std::array<std::atomic<quint16>, 0x10000> cache{};
    if (cp < 0x10000) {
        const quint16 c = cache[cp].load(std::memory_order_relaxed);
        if (c != 0)
            return {static_cast<char>(c & 0xFF), (c & 0x100) ? unsigned(Approximated) : unsigned(Unmapped)};
    }
    const char near = nearestOf(cp);
    const Mapped m = near ? Mapped{near, Approximated} : Mapped{kUnmapped, Unmapped};
    if (cp < 0x10000)
        cache[cp].store(static_cast<quint16>(0x8000 | (near ? 0x100 : 0) | static_cast<unsigned char>(m.byte)),
                        std::memory_order_relaxed);
    return m;
}

// One character that is not printable ASCII.
inline char mapChar(char32_t cp, unsigned& kinds)
{
    if (isControl(cp)) {
        kinds |= ControlReplaced;
        return kBlank;
    }
    if (const char b = ownByte(cp))
        return b;
    const Mapped m = mapForeign(cp);
    kinds |= m.kind;
    return m.byte;
}

inline bool isPlainAscii(unsigned char c, char16_t delimiter)
{
    return c >= 0x20 && c < 0x7F && c != delimiter;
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

QByteArray encodedPath(const QString& path)
{
    return QFile::encodeName(path);
}

QByteArray folderOf(const QByteArray& target)
{
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : target.left(slash);
}

// A rename in the folder survives a crash once the folder is synced.
void syncFolder(const QByteArray& target)
{
    const int dirFd = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

QByteArray baseOf(const QByteArray& target)
{
    return target.mid(target.lastIndexOf('/') + 1);
}

// Hidden name of a temporary file of the target: ".NAME.XXXXXX.tmp", beside it.
QByteArray temporaryPrefix(const QByteArray& target)
{
    const QByteArray folder = folderOf(target);
    const QByteArray prefix = '.' + baseOf(target) + '.';
    return target.contains('/') ? (folder == "/" ? folder : folder + '/') + prefix : prefix;
}

bool isTemporaryTag(QByteArrayView tag)
{
    if (tag.size() != kTemporaryTagLength)
        return false;
    return std::all_of(tag.begin(), tag.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// A run that was killed leaves its temporary file; one that nobody holds locked any more is
// removed before the next file of the same target is written.
void removeStaleTemporaries(const QByteArray& target)
{
    const QByteArray folder = folderOf(target);
    const QByteArray prefix = '.' + baseOf(target) + '.';
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const QByteArrayView name(e->d_name);
        if (!name.startsWith(prefix) || !name.endsWith(kTemporarySuffix)
            || name.size() != prefix.size() + kTemporaryTagLength + kTemporarySuffix.size())
            continue;
        if (!isTemporaryTag(name.sliced(prefix.size(), kTemporaryTagLength)))
            continue;
        const int fd = ::openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// A hidden name beside the target: the prefix, a random tag and `suffix`.
QByteArray randomName(const QByteArray& target, QByteArrayView suffix)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = temporaryPrefix(target);
    // The system's generator: a process forked from another must not draw the same names.
    for (qsizetype i = 0; i < kTemporaryTagLength; ++i)
        name += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
    name += suffix;
    return name;
}

// A second name for the regular file at `target`, so that it outlives a rename over it; empty
// when the folder's file system gives none.
QByteArray linkAside(const QByteArray& target)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = randomName(target, ".anterior");
        if (::link(target.constData(), candidate.constData()) == 0)
            return candidate;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

int openTemporary(const QByteArray& target, QByteArray& name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = randomName(target, kTemporarySuffix);
        int fd;
        do {
            fd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            // Held while the run writes: a file still locked belongs to a run that is alive.
            ::flock(fd, LOCK_EX | LOCK_NB);
            name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

QByteArray resolvedPath(const QByteArray& path)
{
    char buf[PATH_MAX];
    if (::realpath(path.constData(), buf))
        return QByteArray(buf);
    return path;
}

// What tells the committed file from one put at the same path later (an inode may be reused).
struct Commit {
    dev_t dev;
    ino_t ino;
    off_t size;
    timespec changed;
    quint64 serial;
};

bool sameFile(const struct stat& st, const Commit& c)
{
    return S_ISREG(st.st_mode) && st.st_dev == c.dev && st.st_ino == c.ino && st.st_size == c.size
        && st.st_ctim.tv_sec == c.changed.tv_sec && st.st_ctim.tv_nsec == c.changed.tv_nsec;
}

std::atomic<quint64> g_serial{0};

std::map<QByteArray, Commit>& commits()
{
    static std::map<QByteArray, Commit> m;
    return m;
}

} // namespace

QString ioErrorText(int errorCode)
{
    switch (errorCode) {
    case ENOENT: return QStringLiteral("arquivo ou pasta inexistente");
    case ENOTDIR: return QStringLiteral("uma parte do caminho não é uma pasta");
    case EISDIR: return QStringLiteral("o caminho é uma pasta, não um arquivo");
    case EACCES: return QStringLiteral("permissão negada");
    case EPERM: return QStringLiteral("operação não permitida");
    case EROFS: return QStringLiteral("o disco é somente leitura");
    case ENOSPC: return QStringLiteral("não há espaço livre no disco");
    case EDQUOT: return QStringLiteral("a cota de disco foi excedida");
    case EFBIG: return QStringLiteral("o arquivo ficaria grande demais");
    case EIO: return QStringLiteral("falha de leitura ou gravação no dispositivo");
    case EBADF: return QStringLiteral("o arquivo não está aberto");
    case EEXIST: return QStringLiteral("o arquivo já existe");
    case ENAMETOOLONG: return QStringLiteral("o nome do arquivo é longo demais");
    case ELOOP: return QStringLiteral("o caminho tem ligações simbólicas demais");
    case EMFILE:
    case ENFILE: return QStringLiteral("há arquivos abertos demais");
    case ETXTBSY:
    case EBUSY: return QStringLiteral("o arquivo está em uso");
    case EXDEV: return QStringLiteral("o arquivo não pode ser movido para outro disco");
    case EPIPE: return QStringLiteral("o destino deixou de receber os dados");
    case EINVAL: return QStringLiteral("operação inválida para este arquivo");
    default: return QStringLiteral("erro do sistema");
    }
}

IoError IoError::fromErrno(int errorCode, const QString& path, Operation operation)
{
    const QString text = ioErrorText(errorCode);
    if (path.isEmpty())
        return IoError(errorCode, QStringLiteral("Erro de E/S %1: %2.").arg(errorCode).arg(text));
    const QString verb = operation == Operation::Read ? QStringLiteral("ler") : QStringLiteral("gravar");
    return IoError(errorCode,
                   QStringLiteral("Erro de E/S %1 ao %2 o arquivo \"%3\": %4.").arg(errorCode).arg(verb, path, text),
                   path);
}

QByteArray readWholeFile(const QString& path)
{
    const QByteArray name = encodedPath(path);
    if (name.isEmpty())
        throw IoError::fromErrno(ENOENT, path, IoError::Operation::Read);
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        throw IoError::fromErrno(errno, path, IoError::Operation::Read);
    QByteArray out;
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int failure = errno;
            ::close(fd);
            throw IoError::fromErrno(failure, path, IoError::Operation::Read);
        }
        if (n == 0)
            break;
        out.append(buf, n);
    }
    ::close(fd);
    return out;
}

TaxFile::TaxFile() = default;

TaxFile::~TaxFile()
{
    closeQuietly();
    removeTemporary();
}

quint64 TaxFile::commitSerial()
{
    return g_serial.load();
}

bool TaxFile::committedSince(const QString& path, quint64 serial)
{
    const QByteArray key = resolvedPath(encodedPath(path));
    const auto it = commits().find(key);
    if (it == commits().end() || it->second.serial <= serial)
        return false;
    struct stat st {};
    return ::stat(key.constData(), &st) == 0 && sameFile(st, it->second);
}

void TaxFile::open(const QString& path)
{
    if (isOpen())
        close();
    m_path.clear();
    m_target.clear();
    m_temporary.clear();
    m_committed.clear();
    m_regular = false;
    m_line = 1;
    m_lineRecord.clear();
    m_lineRecordUtf8 = false;
    m_linePending = 0;
    m_linePendingText.clear();
    m_changes.clear();
    m_changeCount = 0;

    const QByteArray name = encodedPath(path);
    if (name.isEmpty())
        throw IoError::fromErrno(ENOENT, path);
    QByteArray target = name;
    struct stat st {};
    bool exists = ::lstat(name.constData(), &st) == 0;
    if (exists && S_ISLNK(st.st_mode)) {
        target = resolvedPath(name); // the link stays; its file is replaced
        exists = ::stat(target.constData(), &st) == 0;
    }
    int fd;
    if (exists && S_ISDIR(st.st_mode))
        throw IoError::fromErrno(EISDIR, path);
    if (exists && !S_ISREG(st.st_mode)) {
        // A device or a pipe takes the bytes as they come.
        do {
            fd = ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0)
            throw IoError::fromErrno(errno, path);
    } else {
        if (exists && ::access(target.constData(), W_OK) != 0)
            throw IoError::fromErrno(errno, path);
        removeStaleTemporaries(target);
        fd = openTemporary(target, m_temporary);
        if (fd < 0)
            throw IoError::fromErrno(errno, path);
        if (exists) {
            // The new file keeps the old one's owner (when allowed) and permissions.
            if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
                // a file of another owner becomes the writer's: nothing else to do
            }
            ::fchmod(fd, st.st_mode & 07777);
        }
        m_regular = true;
    }
    m_fd = fd;
    m_path = path;
    m_target = target;
    if (!m_buffer)
        m_buffer = std::make_unique<char[]>(static_cast<size_t>(kBufferSize));
    m_out = m_buffer.get();
    m_end = m_out + kBufferSize;
}

void TaxFile::requireOpen() const
{
    if (m_fd < 0)
        throw IoError::fromErrno(EBADF, m_path);
}

unsigned TaxFile::put(QStringView text, char16_t delimiter)
{
    unsigned kinds = 0;
    const char16_t* p = text.utf16();
    const char16_t* const e = p + text.size();
    while (p < e) {
        if (m_out == m_end)
            flushBuffer();
        const char16_t u = *p++;
        if (u < 0x80) {
            if (isPlainAscii(static_cast<unsigned char>(u), delimiter)) {
                *m_out++ = static_cast<char>(u);
            } else {
                kinds |= (u == delimiter && u >= 0x20) ? DelimiterReplaced : ControlReplaced;
                *m_out++ = kBlank;
            }
            continue;
        }
        char32_t cp = u;
        if (QChar::isSurrogate(u)) {
            // A pair is one character outside the basic plane; a lone half has no byte at all.
            if (QChar::isHighSurrogate(u) && p < e && QChar::isLowSurrogate(*p)) {
                cp = QChar::surrogateToUcs4(u, *p++);
            } else {
                kinds |= Unmapped;
                *m_out++ = kUnmapped;
                continue;
            }
        }
        *m_out++ = mapChar(cp, kinds);
    }
    return kinds;
}

unsigned TaxFile::putUtf8(QByteArrayView utf8, char16_t delimiter)
{
    const char* p = utf8.data();
    const char* const e = p + utf8.size();
    if (utf8.startsWith("\xEF\xBB\xBF"))
        p += 3; // QString::fromUtf8 drops a leading byte order mark
    const char* ascii = p;
    while (ascii < e && static_cast<unsigned char>(*ascii) < 0x80)
        ++ascii;
    if (ascii < e && !isWellFormedUtf8(reinterpret_cast<const unsigned char*>(ascii),
                                       reinterpret_cast<const unsigned char*>(e)))
        // Let Qt's decoder place the replacement characters, so both ways give the same bytes.
        return put(QString::fromUtf8(utf8), delimiter);
    return putWellFormedUtf8(p, e, delimiter);
}

unsigned TaxFile::putWellFormedUtf8(const char* p, const char* end, char16_t delimiter)
{
    unsigned kinds = 0;
    auto* u = reinterpret_cast<const unsigned char*>(p);
    auto* const e = reinterpret_cast<const unsigned char*>(end);
    while (u < e) {
        // Cells are mostly plain ASCII: such runs are copied as they are.
        const unsigned char* run = u;
        while (run < e && isPlainAscii(*run, delimiter))
            ++run;
        while (u < run) {
            if (m_out == m_end)
                flushBuffer();
            const qsizetype n = std::min<qsizetype>(run - u, m_end - m_out);
            std::memcpy(m_out, u, static_cast<size_t>(n));
            m_out += n;
            u += n;
        }
        if (u == e)
            break;
        if (m_out == m_end)
            flushBuffer();
        const unsigned char c = *u;
        if (c < 0x80) {
            kinds |= (c == delimiter && c >= 0x20) ? DelimiterReplaced : ControlReplaced;
            *m_out++ = kBlank;
            ++u;
            continue;
        }
        char32_t cp;
        if (c < 0xE0) {
            cp = (char32_t(c & 0x1F) << 6) | (u[1] & 0x3F);
            u += 2;
        } else if (c < 0xF0) {
            cp = (char32_t(c & 0x0F) << 12) | (char32_t(u[1] & 0x3F) << 6) | (u[2] & 0x3F);
            u += 3;
        } else {
            cp = (char32_t(c & 0x07) << 18) | (char32_t(u[1] & 0x3F) << 12) | (char32_t(u[2] & 0x3F) << 6)
                | (u[3] & 0x3F);
            u += 4;
        }
        *m_out++ = mapChar(cp, kinds);
    }
    return kinds;
}

void TaxFile::noteChange(QStringView text, int field, unsigned kinds)
{
    ++m_changeCount;
    if (m_changes.size() >= kMaxListedChanges)
        return;
    if (m_lineRecordUtf8) {
        m_lineRecord = QString::fromUtf8(QByteArrayView(m_lineRecordBytes.data(), qsizetype(m_lineRecordBytes.size()))).left(kMaxNotedText);
        m_lineRecordUtf8 = false;
    }
    m_changes.push_back({m_line, field, m_lineRecord, text.left(kMaxNotedText).toString(), kinds});
}

void TaxFile::noteValue(int field, QStringView text)
{
    if (field == 0) {
        m_lineRecord = text.left(kMaxNotedText).toString();
        m_lineRecordUtf8 = false;
    }
}

void TaxFile::write(QStringView text)
{
    requireOpen();
    if (const unsigned kinds = put(text, 0)) {
        if (!m_linePending)
            m_linePendingText = text.left(kMaxNotedText).toString();
        m_linePending |= kinds;
    }
}

void TaxFile::writeLine(QStringView text)
{
    write(text);
    if (m_linePending) {
        noteChange(m_linePendingText, -1, m_linePending);
        m_linePending = 0;
        m_linePendingText.clear();
    }
    for (char c : {'\r', '\n'}) {
        if (m_out == m_end)
            flushBuffer();
        *m_out++ = c;
    }
    ++m_line;
    m_lineRecord.clear();
    m_lineRecordUtf8 = false;
}

void TaxFile::writeUtf8(QByteArrayView utf8)
{
    requireOpen();
    if (const unsigned kinds = putUtf8(utf8, 0)) {
        if (!m_linePending)
            m_linePendingText = QString::fromUtf8(utf8).left(kMaxNotedText);
        m_linePending |= kinds;
    }
}

void TaxFile::writeValue(QStringView text, int field, QChar delimiter)
{
    requireOpen();
    noteValue(field, text);
    if (const unsigned kinds = put(text, delimiter.unicode()))
        noteChange(text, field, kinds);
}

void TaxFile::writeValueUtf8(QByteArrayView utf8, int field, QChar delimiter)
{
    requireOpen();
    const unsigned kinds = putUtf8(utf8, delimiter.unicode());
    if (field == 0) {
        // Kept as bytes: most lines have no change to list under their record code.
        m_lineRecordBytes.assign(utf8.data(), static_cast<size_t>(utf8.size()));
        m_lineRecordUtf8 = true;
    }
    if (kinds)
        noteChange(QString::fromUtf8(utf8), field, kinds);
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
            throw IoError::fromErrno(errno, m_path);
        }
        if (n == 0)
            throw IoError::fromErrno(EIO, m_path);
        p += n;
        left -= n;
    }
}

void TaxFile::finishWriting()
{
    try {
        flushBuffer();
    } catch (...) {
        closeQuietly();
        removeTemporary();
        throw;
    }
    const int fd = m_fd;
    m_fd = -1;
    int failure = 0;
    // A full disk may only show when the data reaches it: synced before the file takes the
    // target's place.
    if (!m_temporary.isEmpty() && ::fsync(fd) != 0 && errno != EINVAL)
        failure = errno;
    // Linux releases the descriptor even when close() fails, so it is never retried.
    if (::close(fd) != 0 && errno != EINTR && failure == 0)
        failure = errno;
    if (failure != 0) {
        removeTemporary();
        throw IoError::fromErrno(failure, m_path);
    }
}

void TaxFile::placeTemporary()
{
    if (::rename(m_temporary.constData(), m_target.constData()) != 0) {
        const int failure = errno;
        removeTemporary();
        throw IoError::fromErrno(failure, m_path);
    }
    m_temporary.clear();
    m_committed = m_target;
    syncFolder(m_target);
    struct stat st {};
    const QByteArray key = resolvedPath(m_target);
    if (::stat(key.constData(), &st) == 0)
        commits()[key] = Commit{st.st_dev, st.st_ino, st.st_size, st.st_ctim, ++g_serial};
}

void TaxFile::close()
{
    if (!isOpen())
        return;
    finishWriting();
    if (!m_temporary.isEmpty())
        placeTemporary();
}

void TaxFile::close(const std::function<void()>& commit)
{
    if (!isOpen() || m_temporary.isEmpty()) {
        // (a device or a pipe has had its bytes already)
        close();
        commit();
        return;
    }
    finishWriting();
    struct stat st {};
    const bool existed = ::lstat(m_target.constData(), &st) == 0;
    const QByteArray previous = existed && S_ISREG(st.st_mode) ? linkAside(m_target) : QByteArray();
    if (existed && S_ISREG(st.st_mode) && previous.isEmpty()) {
        // Nothing keeps the previous file aside: the commit goes first, so that a failing one
        // leaves it.
        try {
            commit();
        } catch (...) {
            removeTemporary();
            throw;
        }
        placeTemporary();
        return;
    }
    try {
        placeTemporary();
    } catch (...) {
        if (!previous.isEmpty())
            ::unlink(previous.constData());
        throw;
    }
    try {
        commit();
    } catch (...) {
        // The folder as it was: the previous file back in place, or no file.
        if (!previous.isEmpty())
            ::rename(previous.constData(), m_target.constData());
        else
            ::unlink(m_target.constData());
        syncFolder(m_target);
        commits().erase(resolvedPath(m_target));
        m_committed.clear();
        throw;
    }
    if (!previous.isEmpty())
        ::unlink(previous.constData());
}

QByteArray TaxFile::writtenBytes()
{
    flush();
    return readWholeFile(QFile::decodeName(m_temporary.isEmpty() ? m_target : m_temporary));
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

void TaxFile::removeTemporary() noexcept
{
    if (m_temporary.isEmpty())
        return;
    ::unlink(m_temporary.constData());
    m_temporary.clear();
}

void TaxFile::discard()
{
    closeQuietly();
    removeTemporary();
    if (m_regular && !m_committed.isEmpty()) {
        // The run failed after its file was in place: that file goes too.
        struct stat st {};
        if (::lstat(m_committed.constData(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(m_committed.constData());
        commits().erase(resolvedPath(m_committed));
    }
    m_committed.clear();
    m_regular = false;
}

} // namespace textfile
