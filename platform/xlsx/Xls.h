#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

namespace xls {

// An Excel 97-2003 workbook (.xls: BIFF8 records in a compound file) written cell by cell; rows
// and columns count from 0, at most 65536 rows and 256 columns a sheet. The same calls as
// xlsx::Workbook. Text is kept in the shared string table, numbers as numbers, dates as day
// numbers shown dd/mm/yyyy (hh:mm:ss when they carry a time).
class Workbook {
public:
    explicit Workbook(const QString& path);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Adds a worksheet and makes it the one written to.
    void addSheet(const QString& name = {});
    void selectSheet(int index);
    void writeText(int row, int col, const QString& text);
    void writeNumber(int row, int col, double value);
    void writeDateTime(int row, int col, const QDateTime& value);
    void setColumnWidth(int col, double width); // in characters, as xlsx::Workbook
    // Writes the file; raises std::runtime_error with the reason when it cannot. Nothing is
    // written before it is called.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace xls
