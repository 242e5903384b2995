#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace xlsx::detail {

// A workbook written as it goes: each sheet's XML is deflated as its rows come (its texts
// inline) and goes into the file once the sheet is done; nothing of a row stays once the next
// begins. The cells come out as the library's constant-memory mode writes them (references,
// numbers with 16 significant digits, styles numbered by first use), so a grid read whole and
// one read as it goes give the same sheet.
class StreamBook {
public:
    explicit StreamBook(const QString& path);
    ~StreamBook();
    StreamBook(const StreamBook&) = delete;
    StreamBook& operator=(const StreamBook&) = delete;

    void addSheet(const QString& name);
    int sheetCount() const { return static_cast<int>(m_sheets.size()); }
    int currentSheet() const { return sheetCount() - 1; }
    void writeText(int row, int col, const QByteArray& utf8);
    void writeNumber(int row, int col, double value);
    // An Excel serial date with the style of a date (dd/mm/yyyy) or of a date and time.
    void writeSerial(int row, int col, double serial, bool withTime);
    void setColumnWidth(int col, double width);
    void close();   // a failure raises and removes the file
    void discard(); // the file removed, nothing more written

    // Entries at least this long (deflated or not), or placed this far into the file, carry the
    // zip64 sizes; tests lower it to read such a file.
    static std::uint64_t zip64Limit;

private:
    struct Entry {
        QByteArray name;
        std::uint32_t crc = 0;
        std::uint64_t size = 0, packed = 0, offset = 0;
    };
    struct Sheet {
        QByteArray name;
        std::vector<std::pair<int, double>> widths;
    };
    void cell(int row, int col);
    void endRow();
    void startSheetData();
    void endSheet();
    void finish();
    void deflateBuffer(bool finish);
    void putEntry(const QByteArray& name, const QByteArray& data);
    void putPacked(const QByteArray& name, std::uint32_t crc, std::uint64_t size, std::FILE* packed, std::uint64_t packedSize);
    void putLocalHeader(Entry& e);
    void sharedFields(std::string& h, const Entry& e, bool bigSizes, bool zip64) const;
    void out(const void* data, size_t n);
    int style(bool withTime);

    QString m_path;
    std::FILE* m_file = nullptr;
    std::uint64_t m_written = 0;
    std::uint16_t m_time = 0, m_date = 0; // the entries' stamp
    std::vector<Entry> m_entries;
    std::vector<Sheet> m_sheets;
    // The sheet being written: its XML, deflated into a file of its own.
    struct Deflater;
    std::unique_ptr<Deflater> m_z;
    std::string m_buf;
    int m_row = -1;         // the row open in m_buf, -1 before the first
    int m_col = -1;         // the last column written in it
    bool m_dataStarted = false;
    int m_dateStyle = 0, m_dateTimeStyle = 0, m_styles = 0;
    std::vector<bool> m_styleTime; // per style from 1: with the time
    bool m_closed = false;
};

} // namespace xlsx::detail
