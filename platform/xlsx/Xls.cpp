/*
 * Collects a workbook in memory and replays it into a StreamBook on save. Each stored put goes
 * through Impl::cell, which checks the position and resets the cell, so a later value replaces an
 * earlier one whatever its type. Texts are kept once for all sheets and cells hold only their
 * index. A sheet must be added before anything is put on it, since its index is looked up with
 * at(), which throws when out of range.
 */
#include "xlsx/Xls.h"

#include "xlsx/Binary.h"
#include "xlsx/XlsStream.h"

#include <QHash>
#include <QTime>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace xls {

namespace {

struct Cell {
    enum class Type { Text, Number, Date, DateTime } type = Type::Number;
    std::uint32_t text = 0; // in Book::Impl::strings
    double number = 0;
};

struct Sheet {
    QString name;
    // The pair key sorts by row, then column: (0, 5) comes before (1, 0), whatever the order of
    // the puts.
    std::map<std::pair<int, int>, Cell> cells; // (row, col), in the order they are written
    std::map<int, double> widths;              // column -> characters
};

} // namespace

struct Book::Impl {
    std::vector<Sheet> sheets;
    std::vector<QString> strings;
    QHash<QString, std::uint32_t> stringIndex;

    Cell& cell(int sheet, int row, int col)
    {
        // Checked before the map's operator[] so that a rejected position leaves no blank cell
        // behind.
        detail::checkCell(row, col);
        Cell& c = sheets.at(static_cast<size_t>(sheet)).cells[{row, col}];
        c = Cell{};
        return c;
    }
};

Book::Book() : d(std::make_unique<Impl>()) {}

Book::~Book() = default;

int Book::addSheet(const QString& name)
{
    d->sheets.push_back(Sheet{name, {}, {}});
    return static_cast<int>(d->sheets.size()) - 1;
}

int Book::sheetCount() const
{
    return static_cast<int>(d->sheets.size());
}

void Book::put(int sheet, int row, int col, const QString& text)
{
    if (text.isEmpty()) {
        detail::checkCell(row, col);
        return; // no cell, as in the streamed book
    }
    Cell& c = d->cell(sheet, row, col);
    c.type = Cell::Type::Text;
    auto it = d->stringIndex.constFind(text);
    if (it == d->stringIndex.constEnd()) {
        // The index is the table's size before the append, keeping both containers in step: "A",
        // "B", "A" give 0, 1, 0.
        it = d->stringIndex.insert(text, static_cast<std::uint32_t>(d->strings.size()));
        d->strings.push_back(text);
    }
    c.text = it.value();
}

void Book::put(int sheet, int row, int col, double value)
{
    // The type stays Number because cell() has just reset it.
    d->cell(sheet, row, col).number = value;
}

void Book::put(int sheet, int row, int col, const QDateTime& value)
{
    Cell& c = d->cell(sheet, row, col);
    // Noon on 01/01/1900 gives 2.5: two days after 30/12/1899 plus half a day.
    c.number = xlsx::detail::serial(value);
    c.type = value.time() == QTime(0, 0) ? Cell::Type::Date : Cell::Type::DateTime;
}

void Book::setWidth(int sheet, int col, double characters)
{
    d->sheets.at(static_cast<size_t>(sheet)).widths[col] = characters;
}

// The cells in the order the streamed book takes them, which writes the file.
void Book::save(const QString& path) const
{
    // Tested before StreamBook is given the path, so an empty workbook starts no output.
    if (d->sheets.empty())
        throw std::runtime_error("xls::Book::save: a workbook without sheets");
    StreamBook out(path);
    for (const Sheet& s : d->sheets) {
        out.addSheet(s.name);
        for (const auto& [col, w] : s.widths)
            out.setColumnWidth(col, w);
        for (const auto& [pos, c] : s.cells) {
            switch (c.type) {
            case Cell::Type::Text: out.writeText(pos.first, pos.second, d->strings[c.text]); break;
            case Cell::Type::Number: out.writeNumber(pos.first, pos.second, c.number); break;
            case Cell::Type::Date:
            case Cell::Type::DateTime:
                out.writeSerial(pos.first, pos.second, c.number, c.type == Cell::Type::DateTime);
                break;
            }
        }
    }
    out.close();
}

} // namespace xls
