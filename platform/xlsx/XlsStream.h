#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace xls {

// An Excel 97-2003 workbook written as it goes, in flat memory: each sheet's cell records go to
// a scratch file as they come, the texts to a shared string table in another; close() lays the
// globals (the sheets' positions known by then) and the sheets into the compound file by
// copying. At most 65536 rows and 256 columns a sheet; rows in order, a row's cells left to
// right; an empty text is no cell. A text already written is stored once while the table of
// texts seen stays small; past that each text is stored again.
class StreamBook {
public:
    explicit StreamBook(const QString& path);
    ~StreamBook(); // not closed: nothing written
    StreamBook(const StreamBook&) = delete;
    StreamBook& operator=(const StreamBook&) = delete;

    void addSheet(const QString& name); // an empty name gives "SheetN"
    int sheetCount() const { return static_cast<int>(m_sheets.size()); }
    int currentSheet() const { return sheetCount() - 1; }
    void writeText(int row, int col, const QString& text);
    void writeNumber(int row, int col, double value);
    // A spreadsheet's day serial shown dd/mm/yyyy, or dd/mm/yyyy hh:mm:ss.
    void writeSerial(int row, int col, double serial, bool withTime);
    void setColumnWidth(int col, double characters); // the current sheet's, at any time
    void close();   // the file written whole or, raising, not at all
    void discard(); // nothing written

    // The Workbook stream's largest size (its positions are 32-bit); tests lower it.
    static std::uint64_t maxStream;
    // The compound file's range-lock bytes (2 GB less 256): a file that reaches them is written
    // in 4096-byte sectors, the one over them holding no data; tests lower it.
    static std::uint64_t lockOffset;

private:
    struct Sheet {
        QString name;
        std::map<int, std::uint16_t> widths; // column -> 1/256 of a character
        int lastRow = -1, lastCol = -1;
        std::uint64_t begin = 0, end = 0; // its cell records in the scratch file
    };
    void cell(int row, int col, std::uint16_t type, std::uint16_t xf);
    void flushCells();
    void tooLarge() const;
    std::uint32_t sharedString(const QString& text);
    void endStringRecord();
    void finish();
    void reset();

    QString m_path;
    std::vector<Sheet> m_sheets;
    std::FILE* m_cells = nullptr; // every sheet's cell records, one sheet after another
    std::uint64_t m_cellsSize = 0;
    std::string m_buf; // cell records not yet in m_cells
    int m_row = -1, m_col = -1;

    // The shared string table: its records (SST, then CONTINUE) in a scratch file of their own,
    // the one being filled in m_record.
    std::FILE* m_strings = nullptr;
    std::uint64_t m_stringsSize = 0;
    std::string m_record;
    std::uint32_t m_total = 0, m_unique = 0;
    QHash<QString, std::uint32_t> m_seen;
    qsizetype m_seenChars = 0;
    // EXTSST: where the first string of every m_bucket-th starts (in the table's file, and
    // within its record), at most 128 of them: the bucket doubles when they would be more.
    std::uint32_t m_bucket = 8;
    std::vector<std::pair<std::uint64_t, std::uint16_t>> m_buckets;
    bool m_closed = false;
};

namespace detail {
// Raises when the cell is past what a sheet holds.
void checkCell(int row, int col);
} // namespace detail

} // namespace xls
