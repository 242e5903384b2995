#include "xlsx/XlsStream.h"

#include "xlsx/Binary.h"

#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace xls {

std::uint64_t StreamBook::maxStream = 0xFFFFFFFFu;
std::uint64_t StreamBook::lockOffset = 0x7FFFFF00u;

namespace {

using xlsx::detail::put16;
using xlsx::detail::put32;

constexpr int MaxRows = 65536;
constexpr int MaxCols = 256;
constexpr int MaxText = 32767;          // characters a cell holds
constexpr size_t MaxRecordData = 8224;  // BIFF8: longer contents go on in CONTINUE records
constexpr size_t FlushAt = 1 << 16;     // bytes of cell records gathered before they go to disk
constexpr qsizetype SeenMax = 1 << 16;  // texts remembered to be stored once
constexpr qsizetype SeenCharsMax = 1 << 21;
constexpr std::uint32_t MaxBuckets = 128;

// Cell formats (XF) the cells use: 15 is the default cell format, then the two date formats.
constexpr std::uint16_t XfCell = 15;
constexpr std::uint16_t XfDate = 16;
constexpr std::uint16_t XfDateTime = 17;
constexpr std::uint16_t FormatDate = 164;
constexpr std::uint16_t FormatDateTime = 165;

[[noreturn]] void fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

[[noreturn]] void failScratch()
{
    fail(QStringLiteral("Não foi possível gravar o arquivo temporário da planilha: %1")
             .arg(QString::fromLocal8Bit(std::strerror(errno))));
}

[[noreturn]] void failTooLarge()
{
    fail(QStringLiteral("A planilha .xls passa do tamanho que o formato comporta (%1 MB): exporte em .xlsx")
             .arg(StreamBook::maxStream / 1048576));
}

// Where the compound file's sectors go, in sectors after the header: the stream's, the
// directory's, the allocation table's and its extension's, one after another, past the
// range-lock sector when the file reaches it.
struct Layout {
    std::uint16_t shift = 9;
    std::uint32_t sectorSize = 512;
    std::uint32_t streamSectors = 0, dirSectors = 1, fatSectors = 1, difatSectors = 0;
    bool hasLock = false;
    std::uint32_t lock = 0;
    // The sector of the n-th one given out.
    std::uint32_t at(std::uint32_t n) const { return hasLock && n >= lock ? n + 1 : n; }
};

Layout layout(std::uint16_t shift, std::uint64_t streamSize, std::uint64_t lockOffset)
{
    Layout l;
    l.shift = shift;
    l.sectorSize = 1u << shift;
    const std::uint32_t S = l.sectorSize;
    l.streamSectors = static_cast<std::uint32_t>((streamSize + S - 1) / S);
    // The sector that holds the file's offset `lockOffset` (the header is the sector before 0).
    const std::uint64_t lock = lockOffset / S - 1;
    for (l.fatSectors = 1;; ++l.fatSectors) {
        l.difatSectors = l.fatSectors > 109 ? (l.fatSectors - 109 + S / 4 - 2) / (S / 4 - 1) : 0;
        const std::uint64_t given = static_cast<std::uint64_t>(l.streamSectors) + l.dirSectors + l.fatSectors + l.difatSectors;
        l.hasLock = given > lock;
        if (given + (l.hasLock ? 1 : 0) <= static_cast<std::uint64_t>(l.fatSectors) * (S / 4))
            break;
    }
    l.lock = static_cast<std::uint32_t>(lock);
    return l;
}

void putDouble(std::string& b, double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    xlsx::detail::put64(b, bits);
}

void set32(std::string& b, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void putUtf16(std::string& b, const QString& s)
{
    for (QChar c : s)
        put16(b, c.unicode());
}

void record(std::string& out, std::uint16_t type, const std::string& data)
{
    put16(out, type);
    put16(out, static_cast<std::uint32_t>(data.size()));
    out += data;
}

// A string with a one-byte length (sheet and font names), always in 16-bit characters.
std::string shortString(const QString& s)
{
    std::string b;
    b.push_back(static_cast<char>(s.size()));
    b.push_back(1);
    putUtf16(b, s);
    return b;
}

void bof(std::string& out, std::uint16_t kind)
{
    std::string b;
    put16(b, 0x0600); // BIFF8
    put16(b, kind);   // 0x0005 workbook globals, 0x0010 worksheet
    put16(b, 0x0DBB); // build
    put16(b, 0x07CC); // year
    put32(b, 0);
    put32(b, 0x00000006);
    record(out, 0x0809, b);
}

void eof(std::string& out)
{
    record(out, 0x000A, {});
}

std::string xf(std::uint16_t font, std::uint16_t format, bool style, std::uint8_t usedAttributes)
{
    std::string b;
    put16(b, font);
    put16(b, format);
    put16(b, style ? 0xFFF5 : 0x0001); // locked; a style has no parent, a cell format the Normal style
    b.push_back(0x20);                 // bottom aligned
    b.push_back(0);
    b.push_back(0);
    b.push_back(static_cast<char>(usedAttributes));
    put32(b, 0); // no borders
    put32(b, 0);
    put16(b, 0x20C0); // automatic pattern colours
    return b;
}

// The globals up to the sheets' list, which follows.
std::string globalsHead()
{
    std::string g;
    bof(g, 0x0005);
    {
        std::string b;
        put16(b, 1200); // text in UTF-16
        record(g, 0x0042, b); // CODEPAGE
    }
    {
        std::string b;
        put16(b, 0);
        put16(b, 0);
        put16(b, 0x3000);
        put16(b, 0x2000);
        put16(b, 0x0038); // horizontal and vertical scroll bars, sheet tabs
        put16(b, 0);      // first sheet shown
        put16(b, 0);
        put16(b, 1);
        put16(b, 0x0258);
        record(g, 0x003D, b); // WINDOW1
    }
    {
        std::string b;
        put16(b, 0); // 1900 date system
        record(g, 0x0022, b); // DATEMODE
    }
    for (int i = 0; i < 4; ++i) { // font 4 does not exist in the format: four are enough
        std::string b;
        put16(b, 200); // 10 points
        put16(b, 0);
        put16(b, 0x7FFF);
        put16(b, 400);
        put16(b, 0);
        b.append(4, '\0');
        b += shortString(QStringLiteral("Arial"));
        record(g, 0x0031, b); // FONT
    }
    for (const auto& [id, code] : {std::pair{FormatDate, QStringLiteral("dd/mm/yyyy")},
                                   std::pair{FormatDateTime, QStringLiteral("dd/mm/yyyy hh:mm:ss")}}) {
        std::string b;
        put16(b, id);
        put16(b, static_cast<std::uint32_t>(code.size()));
        b.push_back(1);
        putUtf16(b, code);
        record(g, 0x041E, b); // FORMAT
    }
    record(g, 0x00E0, xf(0, 0, true, 0)); // the Normal style
    for (int i = 1; i < 15; ++i)
        record(g, 0x00E0, xf(static_cast<std::uint16_t>(i <= 4 ? (i <= 2 ? 1 : 2) : 0), 0, true, 0xF4));
    record(g, 0x00E0, xf(0, 0, false, 0));                 // 15: cells
    record(g, 0x00E0, xf(0, FormatDate, false, 0x04));     // 16: dates
    record(g, 0x00E0, xf(0, FormatDateTime, false, 0x04)); // 17: dates with time
    {
        std::string b;
        put16(b, 0x8000); // built-in style of XF 0
        b.push_back(0);   // Normal
        b.push_back(static_cast<char>(0xFF));
        record(g, 0x0293, b); // STYLE
    }
    return g;
}

// A sheet's records before its cells: the column widths and the cells' extent.
std::string sheetHead(const std::map<int, std::uint16_t>& widths, int lastRow, int lastCol)
{
    std::string out;
    bof(out, 0x0010);
    for (const auto& [col, w] : widths) {
        std::string b;
        put16(b, static_cast<std::uint32_t>(col));
        put16(b, static_cast<std::uint32_t>(col));
        put16(b, w);
        put16(b, XfCell);
        put16(b, 0);
        put16(b, 0);
        record(out, 0x007D, b); // COLINFO
    }
    std::string dim;
    put32(dim, 0);
    put32(dim, static_cast<std::uint32_t>(lastRow + 1));
    put16(dim, 0);
    put16(dim, static_cast<std::uint32_t>(lastCol + 1));
    put16(dim, 0);
    record(out, 0x0200, dim); // DIMENSIONS
    return out;
}

// After the cells: the window, the first sheet the one selected and shown (more than one
// selected would open them grouped, an edit in one going to all).
std::string sheetTail(bool first)
{
    std::string out, win;
    put16(win, first ? 0x06B6 : 0x00B6); // grid lines, headers, zeros, outline symbols
    put16(win, 0);
    put16(win, 0);
    put32(win, 0x40); // automatic header colour
    put16(win, 0);
    put16(win, 0);
    put32(win, 0);
    record(out, 0x023E, win); // WINDOW2
    eof(out);
    return out;
}

std::FILE* scratch()
{
    std::FILE* f = std::tmpfile();
    if (!f)
        fail(QStringLiteral("Não foi possível criar o arquivo temporário da planilha"));
    return f;
}

void write(std::FILE* f, const std::string& data)
{
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), f) != data.size())
        failScratch();
}

} // namespace

namespace detail {
void checkCell(int row, int col)
{
    if (row < 0 || row >= MaxRows || col < 0 || col >= MaxCols)
        fail(QStringLiteral("A planilha .xls comporta até %1 linhas e %2 colunas (célula %3, %4)")
                 .arg(MaxRows)
                 .arg(MaxCols)
                 .arg(row + 1)
                 .arg(col + 1));
}
} // namespace detail

StreamBook::StreamBook(const QString& path) : m_path(path)
{
    m_cells = scratch();
    m_strings = scratch();
    m_buf.reserve(FlushAt * 2);
    m_record.reserve(MaxRecordData);
    m_record.assign(8, '\0'); // the table's counts, known at its end
}

StreamBook::~StreamBook()
{
    reset();
}

void StreamBook::reset()
{
    for (std::FILE** f : {&m_cells, &m_strings})
        if (*f)
            std::fclose(std::exchange(*f, nullptr));
    m_closed = true;
}

void StreamBook::discard()
{
    reset();
}

void StreamBook::flushCells()
{
    write(m_cells, m_buf);
    m_cellsSize += m_buf.size();
    m_buf.clear();
    tooLarge();
}

// Refused as soon as the cells and texts alone pass what the stream holds, not once the
// month has been read whole.
void StreamBook::tooLarge() const
{
    if (m_cellsSize + m_stringsSize > maxStream)
        failTooLarge();
}

void StreamBook::addSheet(const QString& name)
{
    if (!m_sheets.empty()) {
        flushCells();
        m_sheets.back().end = m_cellsSize;
    }
    Sheet s;
    s.name = name.isEmpty() ? QStringLiteral("Sheet%1").arg(m_sheets.size() + 1) : name.left(31);
    s.begin = s.end = m_cellsSize;
    m_sheets.push_back(std::move(s));
    m_row = m_col = -1;
}

void StreamBook::setColumnWidth(int col, double characters)
{
    if (m_sheets.empty())
        addSheet({});
    if (col < 0 || col >= MaxCols)
        return;
    const double units = std::min(255.0, std::max(0.0, characters)) * 256.0;
    m_sheets.back().widths[col] = static_cast<std::uint16_t>(units);
}

// Starts the cell's record: its header, row, column and format; the caller adds its value.
void StreamBook::cell(int row, int col, std::uint16_t type, std::uint16_t xf)
{
    detail::checkCell(row, col);
    if (m_sheets.empty())
        addSheet({});
    if (row < m_row || (row == m_row && col <= m_col))
        throw std::logic_error("xls: a streamed sheet is written row after row, a row's cells left to right");
    if (m_buf.size() >= FlushAt)
        flushCells();
    m_row = row;
    m_col = col;
    Sheet& s = m_sheets.back();
    s.lastRow = row;
    s.lastCol = std::max(s.lastCol, col);
    put16(m_buf, type);
    put16(m_buf, type == 0x00FD ? 10 : 14); // LABELSST, NUMBER
    put16(m_buf, static_cast<std::uint32_t>(row));
    put16(m_buf, static_cast<std::uint32_t>(col));
    put16(m_buf, xf);
}

void StreamBook::writeText(int row, int col, const QString& text)
{
    if (text.isEmpty()) {
        detail::checkCell(row, col);
        return; // a blank cell without a style is no cell
    }
    cell(row, col, 0x00FD, XfCell);
    put32(m_buf, sharedString(text.size() > MaxText ? text.left(MaxText) : text));
}

void StreamBook::writeNumber(int row, int col, double value)
{
    cell(row, col, 0x0203, XfCell);
    putDouble(m_buf, value);
}

void StreamBook::writeSerial(int row, int col, double serial, bool withTime)
{
    cell(row, col, 0x0203, withTime ? XfDateTime : XfDate);
    putDouble(m_buf, serial);
}

void StreamBook::endStringRecord()
{
    std::string h;
    put16(h, m_stringsSize == 0 ? 0x00FC : 0x003C); // SST, then CONTINUE
    put16(h, static_cast<std::uint32_t>(m_record.size()));
    write(m_strings, h);
    write(m_strings, m_record);
    m_stringsSize += h.size() + m_record.size();
    m_record.clear();
    tooLarge();
}

// The text's index in the shared string table, added to it unless it was remembered there. A
// string's header and first character stay in one record; a string split between records goes
// on after its flags byte again.
std::uint32_t StreamBook::sharedString(const QString& text)
{
    ++m_total;
    if (auto it = m_seen.constFind(text); it != m_seen.constEnd())
        return it.value();
    const std::uint32_t index = m_unique++;
    if (m_seen.size() < SeenMax && m_seenChars + text.size() <= SeenCharsMax) {
        m_seen.insert(text, index);
        m_seenChars += text.size();
    }
    const bool wide = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
    const size_t width = wide ? 2 : 1;
    if (m_record.size() + 3 + width > MaxRecordData)
        endStringRecord();
    if (index % m_bucket == 0) {
        if (m_buckets.size() == MaxBuckets) {
            for (size_t i = 0; i < MaxBuckets / 2; ++i)
                m_buckets[i] = m_buckets[2 * i];
            m_buckets.resize(MaxBuckets / 2);
            m_bucket *= 2;
        }
        if (index % m_bucket == 0)
            m_buckets.emplace_back(m_stringsSize + 4 + m_record.size(), static_cast<std::uint16_t>(4 + m_record.size()));
    }
    put16(m_record, static_cast<std::uint32_t>(text.size()));
    m_record.push_back(wide ? 1 : 0);
    const ushort* c = text.utf16();
    for (qsizetype left = text.size(); left > 0;) {
        const size_t room = (MaxRecordData - m_record.size()) / width;
        if (room == 0) {
            endStringRecord();
            m_record.push_back(wide ? 1 : 0);
            continue;
        }
        const qsizetype n = std::min<qsizetype>(left, static_cast<qsizetype>(room));
        for (qsizetype i = 0; i < n; ++i) {
            if (wide)
                put16(m_record, c[i]);
            else
                m_record.push_back(static_cast<char>(c[i]));
        }
        c += n;
        left -= n;
    }
    return index;
}

void StreamBook::close()
{
    if (m_closed)
        return;
    // Written whole or not (then the unfinished file is dropped): the scratch files go, and no
    // second try.
    struct Ends {
        StreamBook* book;
        ~Ends() { book->reset(); }
    } ends{this};
    finish();
}

// The compound file around the "Workbook" stream: the stream first (the globals, the table of
// strings, each sheet), then the directory, then the allocation table and its extension past
// 109 table sectors. A stream under 4096 bytes would belong to the small-stream area, so it is
// padded up to that size. Version 3 (512-byte sectors) holds a file under 2 GB; a larger one
// is version 4 (4096-byte sectors).
void StreamBook::finish()
{
    if (m_sheets.empty())
        addSheet({});
    flushCells();
    m_sheets.back().end = m_cellsSize;
    endStringRecord();
    std::string counts;
    put32(counts, m_total);
    put32(counts, m_unique);
    if (std::fseek(m_strings, 4, SEEK_SET) != 0)
        failScratch();
    write(m_strings, counts);
    if (std::fflush(m_strings) != 0 || std::fflush(m_cells) != 0)
        failScratch();

    std::string globals = globalsHead();
    std::vector<size_t> offsets; // where each sheet's position goes, filled in below
    for (const Sheet& s : m_sheets) {
        std::string b;
        put32(b, 0);
        b.push_back(0); // visible
        b.push_back(0); // worksheet
        b += shortString(s.name);
        offsets.push_back(globals.size() + 4);
        record(globals, 0x0085, b); // BOUNDSHEET
    }
    std::string after; // EXTSST and the globals' end
    {
        std::string ext;
        put16(ext, m_bucket);
        for (const auto& [at, inRecord] : m_buckets) {
            put32(ext, static_cast<std::uint32_t>(globals.size() + at));
            put16(ext, inRecord);
            put16(ext, 0);
        }
        record(after, 0x00FF, ext);
        eof(after);
    }
    std::vector<std::string> heads, tails;
    std::uint64_t size = globals.size() + m_stringsSize + after.size();
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        const Sheet& s = m_sheets[i];
        set32(globals, offsets[i], static_cast<std::uint32_t>(size));
        heads.push_back(sheetHead(s.widths, s.lastRow, s.lastCol));
        tails.push_back(sheetTail(i == 0));
        size += heads.back().size() + (s.end - s.begin) + tails.back().size();
    }
    if (size > maxStream)
        failTooLarge();

    const std::uint64_t streamSize = std::max<std::uint64_t>(size, 4096);
    // 512-byte sectors while the file ends before the range-lock bytes; else 4096-byte ones,
    // whose stream sizes are 64-bit, with the sector over those bytes kept out of every chain.
    Layout l = layout(9, streamSize, lockOffset);
    if (l.hasLock)
        l = layout(12, streamSize, lockOffset);
    const std::uint32_t S = l.sectorSize;
    constexpr std::uint32_t Free = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSector = 0xFFFFFFFD, DifatSector = 0xFFFFFFFC;
    const std::uint32_t dirIndex = l.streamSectors;
    const std::uint32_t firstFat = dirIndex + l.dirSectors;
    const std::uint32_t firstDifat = firstFat + l.fatSectors;
    const std::uint32_t allocated = firstDifat + l.difatSectors;

    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(m_path, f.errorString()));
    auto raw = [&](const char* data, size_t n) {
        if (f.write(data, static_cast<qint64>(n)) != static_cast<qint64>(n))
            fail(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(m_path, f.errorString()));
    };
    // The sectors after the header, in order: the range-lock sector goes in as zeros where it falls.
    std::uint64_t pos = 0;
    const std::uint64_t lockAt = l.hasLock ? static_cast<std::uint64_t>(l.lock) * S : ~0ull;
    auto out = [&](const char* data, size_t n) {
        while (n > 0) {
            if (pos == lockAt) {
                raw(std::string(S, '\0').data(), S);
                pos += S;
                continue;
            }
            const size_t now = pos < lockAt ? static_cast<size_t>(std::min<std::uint64_t>(n, lockAt - pos)) : n;
            raw(data, now);
            pos += now;
            data += now;
            n -= now;
        }
    };
    auto outs = [&](const std::string& data) { out(data.data(), data.size()); };
    std::string chunk;
    auto copy = [&](std::FILE* from, std::uint64_t begin, std::uint64_t n) {
        if (fseeko(from, static_cast<off_t>(begin), SEEK_SET) != 0)
            failScratch();
        chunk.resize(1 << 20);
        while (n > 0) {
            const size_t want = static_cast<size_t>(std::min<std::uint64_t>(n, chunk.size()));
            if (std::fread(chunk.data(), 1, want, from) != want)
                fail(QStringLiteral("Erro ao ler o arquivo temporário da planilha"));
            out(chunk.data(), want);
            n -= want;
        }
    };

    std::string h;
    put32(h, 0xE011CFD0); // signature D0 CF 11 E0 A1 B1 1A E1
    put32(h, 0xE11AB1A1);
    h.resize(24, '\0'); // class id
    put16(h, 0x003E);
    put16(h, S == 512 ? 3 : 4); // version
    put16(h, 0xFFFE);           // little-endian
    put16(h, l.shift);          // sector size
    put16(h, 6);                // 64-byte small sectors
    h.resize(h.size() + 6, '\0');
    put32(h, S == 512 ? 0 : l.dirSectors); // directory sectors (0 in version 3)
    put32(h, l.fatSectors);
    put32(h, l.at(dirIndex));
    put32(h, 0);
    put32(h, 4096);       // small-stream cutoff
    put32(h, EndOfChain); // no small-stream table
    put32(h, 0);
    put32(h, l.difatSectors ? l.at(firstDifat) : EndOfChain);
    put32(h, l.difatSectors);
    for (std::uint32_t i = 0; i < 109; ++i)
        put32(h, i < l.fatSectors ? l.at(firstFat + i) : Free);
    h.resize(S, '\0'); // a header of 4096-byte sectors fills its sector
    raw(h.data(), h.size());

    outs(globals);
    copy(m_strings, 0, m_stringsSize);
    outs(after);
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        outs(heads[i]);
        copy(m_cells, m_sheets[i].begin, m_sheets[i].end - m_sheets[i].begin);
        outs(tails[i]);
    }
    outs(std::string(static_cast<size_t>(static_cast<std::uint64_t>(l.streamSectors) * S - size), '\0'));

    std::string dir;
    auto entry = [&](const QString& name, std::uint8_t type, std::uint32_t child, std::uint32_t start, std::uint64_t bytes) {
        const size_t at = dir.size();
        putUtf16(dir, name);
        dir.resize(at + 64, '\0');
        put16(dir, name.isEmpty() ? 0 : static_cast<std::uint32_t>((name.size() + 1) * 2));
        dir.push_back(static_cast<char>(type));
        dir.push_back(name.isEmpty() ? 0 : 1); // black
        put32(dir, Free); // no siblings
        put32(dir, Free);
        put32(dir, child);
        dir.resize(dir.size() + 16 + 4 + 16, '\0'); // class id, state, times
        put32(dir, start);
        xlsx::detail::put64(dir, bytes);
    };
    entry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    entry(QStringLiteral("Workbook"), 2, Free, l.at(0), streamSize);
    while (dir.size() < static_cast<size_t>(l.dirSectors) * S)
        entry({}, 0, Free, 0, 0);
    outs(dir);

    // The allocation table, a sector at a time: the stream's chain, the directory's, the
    // table's own sectors and its extension's, the range-lock sector an end of chain.
    std::string table;
    const std::uint64_t entries = static_cast<std::uint64_t>(l.fatSectors) * (S / 4);
    for (std::uint64_t p = 0; p < entries; ++p) {
        std::uint32_t v = Free;
        if (l.hasLock && p == l.lock)
            v = EndOfChain;
        else if (const std::uint64_t i = l.hasLock && p > l.lock ? p - 1 : p; i < allocated) {
            const auto n = static_cast<std::uint32_t>(i);
            if (n < dirIndex)
                v = n + 1 < dirIndex ? l.at(n + 1) : EndOfChain;
            else if (n < firstFat)
                v = n + 1 < firstFat ? l.at(n + 1) : EndOfChain;
            else if (n < firstDifat)
                v = FatSector;
            else
                v = DifatSector;
        }
        put32(table, v);
        if (table.size() == S) {
            outs(table);
            table.clear();
        }
    }
    const std::uint32_t perDifat = S / 4 - 1;
    for (std::uint32_t s = 0; s < l.difatSectors; ++s) {
        table.clear();
        for (std::uint32_t i = 0; i < perDifat; ++i) {
            const std::uint32_t n = 109 + s * perDifat + i;
            put32(table, n < l.fatSectors ? l.at(firstFat + n) : Free);
        }
        put32(table, s + 1 < l.difatSectors ? l.at(firstDifat + s + 1) : EndOfChain);
        outs(table);
    }
    if (!f.commit())
        fail(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(m_path, f.errorString()));
}

} // namespace xls
