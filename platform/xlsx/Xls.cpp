#include "xlsx/Xls.h"

#include "xlsx/Binary.h"

#include <QDate>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace xls {

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int MaxRows = 65536;
constexpr int MaxCols = 256;
constexpr size_t MaxRecordData = 8224; // BIFF8: longer contents go on in CONTINUE records

// Cell formats (XF) the cells use: 15 is the default cell format, then the two date formats.
constexpr uint16_t XfCell = 15;
constexpr uint16_t XfDate = 16;
constexpr uint16_t XfDateTime = 17;
constexpr uint16_t FormatDate = 164;
constexpr uint16_t FormatDateTime = 165;

using xlsx::detail::put16;
using xlsx::detail::put32;

void putDouble(Bytes& b, double v)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    put32(b, static_cast<uint32_t>(bits));
    put32(b, static_cast<uint32_t>(bits >> 32));
}

void set32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

void putUtf16(Bytes& b, const QString& s)
{
    for (QChar c : s)
        put16(b, c.unicode());
}

void record(Bytes& out, uint16_t type, const Bytes& data)
{
    put16(out, type);
    put16(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

// A string with a one-byte length (sheet and font names), always in 16-bit characters.
Bytes shortString(const QString& s)
{
    Bytes b;
    b.push_back(static_cast<uint8_t>(s.size()));
    b.push_back(1);
    putUtf16(b, s);
    return b;
}

struct Cell {
    enum class Type { Text, Number } type = Type::Number;
    uint32_t sst = 0;
    double number = 0;
    uint16_t xf = XfCell;
};

struct Sheet {
    QString name;
    std::map<std::pair<int, int>, Cell> cells; // (row, col), in the order the records go
    std::map<int, uint16_t> widths;            // column -> width in 1/256 of a character
};

// Days since 1899-12-30 (Excel's 1900 date system), the time as the fraction of the day.
void bof(Bytes& out, uint16_t kind)
{
    Bytes b;
    put16(b, 0x0600); // BIFF8
    put16(b, kind);   // 0x0005 workbook globals, 0x0010 worksheet
    put16(b, 0x0DBB); // build
    put16(b, 0x07CC); // year
    put32(b, 0);
    put32(b, 0x00000006);
    record(out, 0x0809, b);
}

void eof(Bytes& out)
{
    record(out, 0x000A, {});
}

Bytes xf(uint16_t font, uint16_t format, bool style, uint8_t usedAttributes)
{
    Bytes b;
    put16(b, font);
    put16(b, format);
    put16(b, style ? 0xFFF5 : 0x0001); // locked; a style has no parent, a cell format the Normal style
    b.push_back(0x20);                 // bottom aligned
    b.push_back(0);
    b.push_back(0);
    b.push_back(usedAttributes);
    put32(b, 0); // no borders
    put32(b, 0);
    put16(b, 0x20C0); // automatic pattern colours
    return b;
}

// The shared string table, split in CONTINUE records at the 8224-byte limit: a string is split
// only between characters, and the part that goes on repeats its flags byte. The EXTSST that
// follows tells where every eighth string starts.
void sst(Bytes& out, const std::vector<QString>& strings, uint32_t total)
{
    const size_t bucket = std::max<size_t>(8, strings.size() / 128 + 1);
    std::vector<std::pair<uint32_t, uint16_t>> index; // stream position, offset in its record
    std::vector<Bytes> parts(1);
    Bytes* cur = &parts.back();
    put32(*cur, total);
    put32(*cur, static_cast<uint32_t>(strings.size()));
    // positions inside the stream are known once the parts are laid out: remember part and offset
    std::vector<std::pair<size_t, size_t>> starts;
    for (size_t i = 0; i < strings.size(); ++i) {
        const QString& s = strings[i];
        if (cur->size() + 5 > MaxRecordData) { // the header and one character stay together
            parts.emplace_back();
            cur = &parts.back();
        }
        if (i % bucket == 0)
            starts.emplace_back(parts.size() - 1, cur->size());
        put16(*cur, static_cast<uint32_t>(s.size()));
        cur->push_back(1);
        for (int c = 0; c < s.size(); ++c) {
            if (cur->size() + 2 > MaxRecordData) {
                parts.emplace_back();
                cur = &parts.back();
                cur->push_back(1);
            }
            put16(*cur, s[c].unicode());
        }
    }
    const size_t base = out.size();
    size_t at = base;
    std::vector<size_t> partStart;
    for (const Bytes& p : parts) {
        partStart.push_back(at);
        at += 4 + p.size();
    }
    for (size_t i = 0; i < parts.size(); ++i)
        record(out, i == 0 ? 0x00FC : 0x003C, parts[i]);
    Bytes ext;
    put16(ext, static_cast<uint32_t>(bucket));
    for (const auto& [part, offset] : starts) {
        put32(ext, static_cast<uint32_t>(partStart[part] + 4 + offset));
        put16(ext, static_cast<uint32_t>(offset + 4));
        put16(ext, 0);
    }
    record(out, 0x00FF, ext);
}

Bytes worksheet(const Sheet& s)
{
    Bytes out;
    bof(out, 0x0010);
    int lastRow = -1, lastCol = -1;
    for (const auto& [pos, c] : s.cells) {
        lastRow = std::max(lastRow, pos.first);
        lastCol = std::max(lastCol, pos.second);
    }
    for (const auto& [col, w] : s.widths) {
        Bytes b;
        put16(b, static_cast<uint32_t>(col));
        put16(b, static_cast<uint32_t>(col));
        put16(b, w);
        put16(b, XfCell);
        put16(b, 0);
        put16(b, 0);
        record(out, 0x007D, b); // COLINFO
    }
    Bytes dim;
    put32(dim, 0);
    put32(dim, static_cast<uint32_t>(lastRow + 1));
    put16(dim, 0);
    put16(dim, static_cast<uint32_t>(lastCol + 1));
    put16(dim, 0);
    record(out, 0x0200, dim); // DIMENSIONS
    for (const auto& [pos, c] : s.cells) {
        Bytes b;
        put16(b, static_cast<uint32_t>(pos.first));
        put16(b, static_cast<uint32_t>(pos.second));
        put16(b, c.xf);
        if (c.type == Cell::Type::Text) {
            put32(b, c.sst);
            record(out, 0x00FD, b); // LABELSST
        } else {
            putDouble(b, c.number);
            record(out, 0x0203, b); // NUMBER
        }
    }
    Bytes win;
    put16(win, 0x06B6); // grid lines, headers, zeros, outline symbols; selected and shown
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

// The compound file around the "Workbook" stream: 512-byte sectors, the stream first, then the
// directory, then the allocation table (and its extension past 109 table sectors). A stream
// under 4096 bytes would belong to the small-stream area, so it is padded up to that size.
Bytes compoundFile(Bytes stream)
{
    constexpr uint32_t Sector = 512;
    constexpr uint32_t Free = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSector = 0xFFFFFFFD, DifatSector = 0xFFFFFFFC;
    if (stream.size() < 4096)
        stream.resize(4096, 0);
    const uint32_t streamSectors = static_cast<uint32_t>((stream.size() + Sector - 1) / Sector);
    uint32_t fatSectors = 1, difatSectors = 0;
    for (;;) {
        difatSectors = fatSectors > 109 ? (fatSectors - 109 + 126) / 127 : 0;
        if (streamSectors + 1 + fatSectors + difatSectors <= fatSectors * 128)
            break;
        ++fatSectors;
    }
    const uint32_t dirSector = streamSectors;
    const uint32_t firstFat = dirSector + 1;
    const uint32_t firstDifat = firstFat + fatSectors;
    const uint32_t totalSectors = firstDifat + difatSectors;

    std::vector<uint32_t> fat(fatSectors * 128, Free);
    for (uint32_t i = 0; i < streamSectors; ++i)
        fat[i] = i + 1 < streamSectors ? i + 1 : EndOfChain;
    fat[dirSector] = EndOfChain;
    for (uint32_t i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = FatSector;
    for (uint32_t i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = DifatSector;

    Bytes out;
    out.reserve((totalSectors + 1) * Sector);
    put32(out, 0xE011CFD0); // signature D0 CF 11 E0 A1 B1 1A E1
    put32(out, 0xE11AB1A1);
    out.resize(24, 0); // class id
    put16(out, 0x003E);
    put16(out, 0x0003); // version 3
    put16(out, 0xFFFE); // little-endian
    put16(out, 9);      // 512-byte sectors
    put16(out, 6);      // 64-byte small sectors
    out.resize(out.size() + 6, 0);
    put32(out, 0); // directory sectors (0 in version 3)
    put32(out, fatSectors);
    put32(out, dirSector);
    put32(out, 0);
    put32(out, 4096); // small-stream cutoff
    put32(out, EndOfChain); // no small-stream table
    put32(out, 0);
    put32(out, difatSectors ? firstDifat : EndOfChain);
    put32(out, difatSectors);
    for (uint32_t i = 0; i < 109; ++i)
        put32(out, i < fatSectors ? firstFat + i : Free);

    stream.resize(static_cast<size_t>(streamSectors) * Sector, 0);
    const uint32_t streamSize = static_cast<uint32_t>(stream.size());
    out.insert(out.end(), stream.begin(), stream.end());

    auto entry = [&](const QString& name, uint8_t type, uint32_t child, uint32_t start, uint32_t size) {
        const size_t at = out.size();
        putUtf16(out, name);
        out.resize(at + 64, 0);
        put16(out, name.isEmpty() ? 0 : static_cast<uint32_t>((name.size() + 1) * 2));
        out.push_back(type);
        out.push_back(name.isEmpty() ? 0 : 1); // black
        put32(out, Free); // no siblings
        put32(out, Free);
        put32(out, child);
        out.resize(out.size() + 16 + 4 + 16, 0); // class id, state, times
        put32(out, start);
        put32(out, size);
        put32(out, 0);
    };
    entry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    entry(QStringLiteral("Workbook"), 2, Free, 0, streamSize);
    entry({}, 0, Free, 0, 0);
    entry({}, 0, Free, 0, 0);

    for (uint32_t v : fat)
        put32(out, v);
    for (uint32_t s = 0; s < difatSectors; ++s) {
        for (uint32_t i = 0; i < 127; ++i) {
            const uint32_t n = 109 + s * 127 + i;
            put32(out, n < fatSectors ? firstFat + n : Free);
        }
        put32(out, s + 1 < difatSectors ? firstDifat + s + 1 : EndOfChain);
    }
    return out;
}

} // namespace

struct Book::Impl {
    std::vector<Sheet> sheets;
    std::vector<QString> strings;
    QHash<QString, uint32_t> stringIndex;
    uint32_t textCells = 0;

    Cell& cell(int sheet, int row, int col)
    {
        if (row < 0 || row >= MaxRows || col < 0 || col >= MaxCols)
            throw std::runtime_error(
                QStringLiteral("A planilha .xls comporta até %1 linhas e %2 colunas (célula %3, %4)")
                    .arg(MaxRows)
                    .arg(MaxCols)
                    .arg(row + 1)
                    .arg(col + 1)
                    .toStdString());
        Cell& c = sheets.at(static_cast<size_t>(sheet)).cells[{row, col}];
        if (c.type == Cell::Type::Text)
            --textCells; // written again
        c = Cell{};
        return c;
    }
};

Book::Book() : d(std::make_unique<Impl>()) {}

Book::~Book() = default;

int Book::addSheet(const QString& name)
{
    Sheet s;
    s.name = name.isEmpty() ? QStringLiteral("Sheet%1").arg(d->sheets.size() + 1) : name.left(31);
    d->sheets.push_back(std::move(s));
    return static_cast<int>(d->sheets.size()) - 1;
}

int Book::sheetCount() const
{
    return static_cast<int>(d->sheets.size());
}

void Book::put(int sheet, int row, int col, const QString& text)
{
    Cell& c = d->cell(sheet, row, col);
    c.type = Cell::Type::Text;
    auto it = d->stringIndex.constFind(text);
    if (it == d->stringIndex.constEnd()) {
        it = d->stringIndex.insert(text, static_cast<uint32_t>(d->strings.size()));
        d->strings.push_back(text);
    }
    c.sst = it.value();
    ++d->textCells;
}

void Book::put(int sheet, int row, int col, double value)
{
    d->cell(sheet, row, col).number = value;
}

void Book::put(int sheet, int row, int col, const QDateTime& value)
{
    Cell& c = d->cell(sheet, row, col);
    c.number = xlsx::detail::serial(value);
    c.xf = value.time() == QTime(0, 0) ? XfDate : XfDateTime;
}

void Book::setWidth(int sheet, int col, double characters)
{
    if (col < 0 || col >= MaxCols)
        return;
    const double units = std::min(255.0, std::max(0.0, characters)) * 256.0;
    d->sheets.at(static_cast<size_t>(sheet)).widths[col] = static_cast<uint16_t>(units);
}

void Book::save(const QString& path) const
{
    if (d->sheets.empty())
        throw std::runtime_error("xls::Book::save: a workbook without sheets");
    Bytes globals;
    bof(globals, 0x0005);
    {
        Bytes b;
        put16(b, 1200); // text in UTF-16
        record(globals, 0x0042, b); // CODEPAGE
    }
    {
        Bytes b;
        put16(b, 0);
        put16(b, 0);
        put16(b, 0x3000);
        put16(b, 0x2000);
        put16(b, 0x0038); // horizontal and vertical scroll bars, sheet tabs
        put16(b, 0);      // first sheet shown
        put16(b, 0);
        put16(b, 1);
        put16(b, 0x0258);
        record(globals, 0x003D, b); // WINDOW1
    }
    {
        Bytes b;
        put16(b, 0); // 1900 date system
        record(globals, 0x0022, b); // DATEMODE
    }
    for (int i = 0; i < 4; ++i) { // font 4 does not exist in the format: four are enough
        Bytes b;
        put16(b, 200); // 10 points
        put16(b, 0);
        put16(b, 0x7FFF);
        put16(b, 400);
        put16(b, 0);
        b.push_back(0);
        b.push_back(0);
        b.push_back(0);
        b.push_back(0);
        const Bytes name = shortString(QStringLiteral("Arial"));
        b.insert(b.end(), name.begin(), name.end());
        record(globals, 0x0031, b); // FONT
    }
    for (const auto& [id, code] : {std::pair{FormatDate, QStringLiteral("dd/mm/yyyy")},
                                   std::pair{FormatDateTime, QStringLiteral("dd/mm/yyyy hh:mm:ss")}}) {
        Bytes b;
        put16(b, id);
        put16(b, static_cast<uint32_t>(code.size()));
        b.push_back(1);
        putUtf16(b, code);
        record(globals, 0x041E, b); // FORMAT
    }
    record(globals, 0x00E0, xf(0, 0, true, 0)); // the Normal style
    for (int i = 1; i < 15; ++i)
        record(globals, 0x00E0, xf(i <= 4 ? (i <= 2 ? 1 : 2) : 0, 0, true, 0xF4));
    record(globals, 0x00E0, xf(0, 0, false, 0));              // 15: cells
    record(globals, 0x00E0, xf(0, FormatDate, false, 0x04));     // 16: dates
    record(globals, 0x00E0, xf(0, FormatDateTime, false, 0x04)); // 17: dates with time
    {
        Bytes b;
        put16(b, 0x8000); // built-in style of XF 0
        b.push_back(0);   // Normal
        b.push_back(0xFF);
        record(globals, 0x0293, b); // STYLE
    }
    std::vector<size_t> offsets; // where each sheet's position goes, filled in below
    for (const Sheet& s : d->sheets) {
        Bytes b;
        put32(b, 0);
        b.push_back(0); // visible
        b.push_back(0); // worksheet
        const Bytes name = shortString(s.name);
        b.insert(b.end(), name.begin(), name.end());
        offsets.push_back(globals.size() + 4);
        record(globals, 0x0085, b); // BOUNDSHEET
    }
    sst(globals, d->strings, d->textCells);
    eof(globals);

    Bytes stream = std::move(globals);
    for (size_t i = 0; i < d->sheets.size(); ++i) {
        set32(stream, offsets[i], static_cast<uint32_t>(stream.size()));
        const Bytes ws = worksheet(d->sheets[i]);
        stream.insert(stream.end(), ws.begin(), ws.end());
    }
    const Bytes file = compoundFile(std::move(stream));

    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)
        || f.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()))
               != static_cast<qint64>(file.size())
        || !f.commit())
        throw std::runtime_error(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, f.errorString()).toStdString());
}

} // namespace xls
