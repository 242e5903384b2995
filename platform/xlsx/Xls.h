#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

namespace xls {

// An Excel 97-2003 workbook (BIFF8 records in a compound file), built in memory, its cells in
// any order, and written by save() through StreamBook; xlsx::Workbook with Format::Xls is the
// way in. At most 65536 rows and 256 columns a sheet (beyond: std::runtime_error). Text goes to
// the shared string table (an empty one is no cell); dates are day numbers shown dd/mm/yyyy,
// with hh:mm:ss when they carry a time.
class Book {
public:
    Book();
    ~Book();

    int addSheet(const QString& name); // the new sheet's index; an empty name gives "SheetN"
    int sheetCount() const;
    void put(int sheet, int row, int col, const QString& text);
    void put(int sheet, int row, int col, double value);
    void put(int sheet, int row, int col, const QDateTime& value);
    void setWidth(int sheet, int col, double characters);
    void save(const QString& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace xls
