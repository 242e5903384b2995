#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

namespace xlsx {

// A spreadsheet file written cell by cell; rows and columns count from 0. Format::Xlsx is an
// Office Open XML workbook; Format::Xls an Excel 97-2003 binary one (at most 65536 rows and
// 256 columns, nothing written at the path before close()).
enum class Format { Xlsx, Xls };

class Workbook {
public:
    // streamed: each row goes to disk when the next begins (.xlsx: its texts inline; .xls: to
    // scratch files, laid into the file by close()); rows must then be written in order, and
    // columns within a row.
    explicit Workbook(const QString& path, Format format = Format::Xlsx, bool streamed = false);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Adds a worksheet and makes it the one written to.
    void addSheet(const QString& name = {});
    void selectSheet(int index);
    void writeText(int row, int col, const QString& text);
    void writeUtf8(int row, int col, const QByteArray& text); // as writeText, the text in UTF-8
    void writeNumber(int row, int col, double value);
    void writeDateTime(int row, int col, const QDateTime& value); // shown dd/mm/yyyy [hh:mm:ss]
    void setColumnWidth(int col, double width);
    // Writes the file; raises with the library's reason when it cannot.
    void close();
    // Writes nothing (an export cancelled or failed): what was written so far is dropped.
    void discard();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace xlsx
