/*
 * Turns an .xls file back into plain structures that tests can compare with what they wrote. The
 * read function loads the whole file, rebuilds the sector allocation table from the header, and
 * follows sector chains to the directory and then to the workbook stream. It cuts that stream into
 * records and goes over them twice: first for the shared strings, then for sheets, formats and
 * cells. The order matters, because a text cell holds only an index into the strings. Structural
 * mismatches throw, while the byte helpers expect offsets that lie within the data.
 */
#pragma once

// Test helper: reads back the .xls files xls::Workbook writes.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace xlsread {

// A reader of just what the writer puts in the file: the compound file's allocation table and
// directory, the "Workbook" stream, its records and shared strings, the cells of each sheet.
inline uint32_t u16(const QByteArray& b, qsizetype at)
{
    // Without the uint8_t casts, bytes from 0x80 up would be sign-extended where char is signed.
    // The low byte comes first: 34 12 gives 0x1234.
    return static_cast<uint8_t>(b[at]) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8;
}

inline uint32_t u32(const QByteArray& b, qsizetype at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}

struct Record {
    uint32_t type;
    qsizetype at; // position of the record's header in the stream
    QByteArray data;
};

// Only one of s and n is filled, as text says; the other keeps its default, so the defaulted
// equality still works. That equality compares n exactly, so a test needing a tolerance must
// compare n itself.
struct Value {
    uint32_t xf = 0;
    bool text = false;
    QString s;
    double n = 0;
    bool operator==(const Value&) const = default;
};

// The sheets, widths and dims vectors grow together, one entry for each sheet, and share its index
// with sheetNames and sheetOffsets.
struct Read {
    QByteArray header;
    uint32_t streamSize = 0;
    std::vector<Record> records;
    std::vector<QString> strings;
    // Counts uses, not distinct texts: a text in two cells adds two here and one to strings.
    uint32_t totalStrings = 0;
    QStringList sheetNames;
    std::vector<uint32_t> sheetOffsets;
    std::vector<std::map<std::pair<int, int>, Value>> sheets;
    std::vector<std::map<int, uint32_t>> widths;
    std::vector<std::pair<uint32_t, uint32_t>> dims; // rows, cols
    std::map<uint32_t, QString> formats;
    // Indexed by a cell's xf; the value is a format number, to be looked up in formats if the file
    // defines it there.
    std::vector<uint32_t> xfFormats;
};

inline Read read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open");
    const QByteArray file = f.readAll();
    Read r;
    // The fixed header fields read below end exactly at byte 512: 0x4C + 109 * 4.
    if (file.size() < 512)
        throw std::runtime_error("no header");
    // 512-byte sectors (version 3) or 4096-byte ones (version 4, the header filling the first)
    const qsizetype size = qsizetype(1) << u16(file, 0x1E);
    r.header = file.left(size);
    if (file.size() % size != 0)
        throw std::runtime_error("not whole sectors");
    // Sector numbers don't count the header, hence the extra size: with 512-byte sectors, sector 3
    // starts at 2048.
    auto sector = [&](uint32_t s) { return file.mid(size + static_cast<qsizetype>(s) * size, size); };
    const int perSector = static_cast<int>(size / 4);
    // allocation table: the first 109 table sectors in the header, the rest in the extension chain
    std::vector<uint32_t> fatSectors;
    const uint32_t nFat = u32(file, 0x2C);
    for (uint32_t i = 0; i < 109 && i < nFat; ++i)
        fatSectors.push_back(u32(file, 0x4C + i * 4));
    // Each extension sector lists perSector - 1 table sectors (127 of 128 entries at 512 bytes),
    // and its last entry is the number of the next extension sector.
    for (uint32_t d = u32(file, 0x44); d != 0xFFFFFFFE && fatSectors.size() < nFat;) {
        const QByteArray s = sector(d);
        for (int i = 0; i < perSector - 1 && fatSectors.size() < nFat; ++i)
            fatSectors.push_back(u32(s, i * 4));
        d = u32(s, (perSector - 1) * 4);
    }
    std::vector<uint32_t> fat;
    for (uint32_t s : fatSectors) {
        const QByteArray b = sector(s);
        for (int i = 0; i < perSector; ++i)
            fat.push_back(u32(b, i * 4));
    }
    auto chain = [&](uint32_t start) {
        QByteArray out;
        // Entry s of the table names the sector that follows s. A chain taking more steps than the
        // table has entries must have come back to a sector, and a number outside the table makes
        // at() throw.
        for (uint32_t s = start, n = 0; s != 0xFFFFFFFE; s = fat.at(s), ++n) {
            if (n > fat.size())
                throw std::runtime_error("loop in chain");
            out += sector(s);
        }
        return out;
    };
    const QByteArray dir = chain(u32(file, 0x30));
    // Stays empty if the directory has no matching entry; the result then has no records, and
    // nothing is thrown.
    QByteArray stream;
    for (qsizetype e = 0; e + 128 <= dir.size(); e += 128) {
        // The length is in bytes and includes the closing zero character: "Workbook" has 18, and
        // the loop stops after its 8 characters.
        const int len = static_cast<int>(u16(dir, e + 64));
        QString name;
        for (int i = 0; i + 2 < len; i += 2)
            name += QChar(static_cast<char16_t>(u16(dir, e + i)));
        if (name == QLatin1String("Workbook") && static_cast<uint8_t>(dir[e + 66]) == 2) {
            r.streamSize = u32(dir, e + 120);
            // The chain yields whole sectors, so the tail past the declared size is cut off. Only
            // the main allocation table is followed, which suits streams not kept in the
            // small-stream area.
            stream = chain(u32(dir, e + 116)).left(r.streamSize);
        }
    }
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const uint32_t type = u16(stream, at), len = u16(stream, at + 2);
        if (type == 0 && len == 0)
            break; // the padding after the last record
        r.records.push_back({type, at, stream.mid(at + 4, len)});
        at += 4 + len;
    }
    // shared strings, across CONTINUE records
    for (size_t i = 0; i < r.records.size(); ++i) {
        if (r.records[i].type != 0x00FC)
            continue;
        std::vector<QByteArray> parts{r.records[i].data};
        for (size_t j = i + 1; j < r.records.size() && r.records[j].type == 0x003C; ++j)
            parts.push_back(r.records[j].data);
        r.totalStrings = u32(parts[0], 0);
        const uint32_t unique = u32(parts[0], 4);
        size_t p = 0;
        qsizetype at = 8;
        for (uint32_t s = 0; s < unique; ++s) {
            // A record may end exactly between two strings. The next one then starts with its own
            // length and flags at offset 0, with no extra byte before it.
            if (at >= parts[p].size()) {
                ++p;
                at = 0;
            }
            const uint32_t cch = u16(parts[p], at);
            bool wide = parts[p][at + 2] & 1;
            at += 3;
            QString str;
            for (uint32_t c = 0; c < cch; ++c) {
                // A text broken between characters goes on after a fresh flag byte, which may
                // switch between one and two bytes a character; so wide is read again and the text
                // resumes at 1.
                if (at >= parts[p].size()) {
                    ++p;
                    wide = parts[p][0] & 1;
                    at = 1;
                }
                if (wide) {
                    str += QChar(static_cast<char16_t>(u16(parts[p], at)));
                    at += 2;
                } else {
                    str += QChar(static_cast<uint8_t>(parts[p][at]));
                    at += 1;
                }
            }
            r.strings.push_back(str);
        }
    }
    int sheet = -1;
    // Sheet offsets and names must come before the sheets themselves, since each sheet's start is
    // checked against its offset.
    for (const Record& rec : r.records) {
        const QByteArray& d = rec.data;
        switch (rec.type) {
        case 0x0809:
            if (u16(d, 2) == 0x0010) {
                ++sheet;
                r.sheets.emplace_back();
                r.widths.emplace_back();
                r.dims.emplace_back();
                if (rec.at != r.sheetOffsets.at(static_cast<size_t>(sheet)))
                    throw std::runtime_error("BOUNDSHEET does not point at the sheet");
            }
            break;
        case 0x0085: {
            r.sheetOffsets.push_back(u32(d, 0));
            QString name;
            for (uint32_t i = 0; i < static_cast<uint8_t>(d[6]); ++i)
                name += QChar(static_cast<char16_t>(u16(d, 8 + i * 2)));
            r.sheetNames << name;
            break;
        }
        case 0x041E: {
            QString code;
            for (uint32_t i = 0; i < u16(d, 2); ++i)
                code += QChar(static_cast<char16_t>(u16(d, 5 + i * 2)));
            r.formats[u16(d, 0)] = code;
            break;
        }
        case 0x00E0: r.xfFormats.push_back(u16(d, 2)); break;
        case 0x007D: r.widths.back()[static_cast<int>(u16(d, 0))] = u16(d, 4); break;
        // Both values are one past the last used index: a cell at row 65535, column 255 gives
        // 65536 and 256.
        case 0x0200: r.dims.back() = {u32(d, 4), u16(d, 10)}; break;
        case 0x00FD:
            r.sheets.back()[{static_cast<int>(u16(d, 0)), static_cast<int>(u16(d, 2))}] =
                Value{u16(d, 4), true, r.strings.at(u32(d, 6)), 0};
            break;
        case 0x0203: {
            double n = 0;
            std::memcpy(&n, d.constData() + 6, 8);
            r.sheets.back()[{static_cast<int>(u16(d, 0)), static_cast<int>(u16(d, 2))}] = Value{u16(d, 4), false, {}, n};
            break;
        }
        default: break;
        }
    }
    return r;
}

} // namespace xlsread
