/*
 * Writes a spreadsheet through one of four back ends, picked once in the constructor: an in-memory
 * .xls book, a streamed .xls, a streamed .xlsx, or libxlsxwriter. The other calls look for the
 * back end whose pointer is set and hand the work over, with libxlsxwriter as the fall-through
 * case. Writing before a sheet exists is allowed, since one is then added. The file is completed
 * by close(), or by the destructor for all but the in-memory .xls book; discard() drops the work
 * instead.
 */
#include "xlsx/Xlsx.h"

#include "xlsx/Binary.h"
#include "xlsx/Xls.h"
#include "xlsx/XlsStream.h"
#include "xlsx/XlsxStream.h"

#include <stdexcept>
#include <utility>
#include <vector>
#include <xlsxwriter.h>

namespace xlsx {

struct Workbook::Impl {
    lxw_workbook* book = nullptr;
    // These pointers, like the two formats below, belong to the book and die with it, so nothing
    // here frees them one by one.
    std::vector<lxw_worksheet*> sheets;
    // Where libxlsxwriter's cells and widths go: the last sheet added or selected, null until
    // there is one.
    lxw_worksheet* sheet = nullptr;
    lxw_format* date = nullptr;
    lxw_format* dateTime = nullptr;
    QString path;
    std::unique_ptr<xls::Book> xls; // Format::Xls
    std::unique_ptr<xls::StreamBook> xlsStream; // Format::Xls, streamed
    std::unique_ptr<detail::StreamBook> stream; // Format::Xlsx, streamed
    // Index of the current sheet in the in-memory .xls book; -1 means none yet, which makes
    // sheetXls() add one.
    int xlsSheet = -1;

    // The .xls sheet written to, added when there is none yet.
    int sheetXls()
    {
        if (xlsSheet < 0)
            xlsSheet = xls->addSheet({});
        return xlsSheet;
    }
};

namespace {
// Turns libxlsxwriter's returned error codes into exceptions, so a refused cell or a failed save
// is not passed over in silence.
void check(lxw_error e, const QString& what)
{
    if (e != LXW_NO_ERROR)
        throw std::runtime_error(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(lxw_strerror(e))).toStdString());
}
} // namespace

Workbook::Workbook(const QString& path, Format format, bool streamed) : d(std::make_unique<Impl>())
{
    d->path = path;
    // The in-memory book gets no path here: it is handed d->path only when close() saves it.
    if (format == Format::Xls) {
        if (streamed)
            d->xlsStream = std::make_unique<xls::StreamBook>(path);
        else
            d->xls = std::make_unique<xls::Book>();
        return;
    }
    if (streamed) {
        d->stream = std::make_unique<detail::StreamBook>(path);
        return;
    }
    d->book = workbook_new(path.toLocal8Bit().constData());
    if (!d->book)
        throw std::runtime_error(QStringLiteral("Não foi possível criar a planilha %1").arg(path).toStdString());
    d->date = workbook_add_format(d->book);
    format_set_num_format(d->date, "dd/mm/yyyy");
    d->dateTime = workbook_add_format(d->book);
    format_set_num_format(d->dateTime, "dd/mm/yyyy hh:mm:ss");
}

Workbook::~Workbook()
{
    if (d->book)
        workbook_close(d->book); // a file that was not closed on purpose is still written
    // A destructor must not let an exception out, or the program ends, so a failed write goes
    // unreported here; a caller who needs to know calls close() first.
    try {
        if (d->stream)
            d->stream->close();
        if (d->xlsStream)
            d->xlsStream->close();
    } catch (...) {
        // the streamed books drop their file themselves when it cannot be written whole
    }
}

void Workbook::addSheet(const QString& name)
{
    if (d->xls) {
        d->xlsSheet = d->xls->addSheet(name);
        return;
    }
    if (d->stream)
        return d->stream->addSheet(name);
    if (d->xlsStream)
        return d->xlsStream->addSheet(name);
    const QByteArray n = name.toUtf8();
    // A null name lets libxlsxwriter number the sheet itself; it returns null for a name it
    // refuses, such as a duplicate.
    lxw_worksheet* s = workbook_add_worksheet(d->book, name.isEmpty() ? nullptr : n.constData());
    if (!s)
        throw std::runtime_error(QStringLiteral("Nome de planilha inválido: %1").arg(name).toStdString());
    d->sheets.push_back(s);
    d->sheet = s;
}

void Workbook::selectSheet(int index)
{
    if (d->xls) {
        if (index < 0 || index >= d->xls->sheetCount())
            throw std::out_of_range("xlsx::Workbook::selectSheet");
        d->xlsSheet = index;
        return;
    }
    if (d->stream || d->xlsStream) {
        // With no sheet added yet the streamed .xls book's current sheet is -1, so even index 0
        // raises.
        if (index != (d->stream ? d->stream->currentSheet() : d->xlsStream->currentSheet()))
            throw std::out_of_range("xlsx::Workbook::selectSheet: a streamed workbook writes its last sheet only");
        return;
    }
    // A negative index becomes a huge size_t, so at() raises for it as it does for one past the
    // end.
    d->sheet = d->sheets.at(static_cast<size_t>(index));
}

// The characters a cell holds in every format; a longer text keeps its start, and a pair that
// makes one character is not split.
constexpr qsizetype kCellChars = 32767;

// Lengths are in UTF-16 units. With 40000 units, the cut falls after unit 32766 counted from 0; if
// that unit is the first half of a pair, it goes too and 32766 units remain.
static QString cellText(const QString& text)
{
    if (text.size() <= kCellChars)
        return text;
    return text.left(text.at(kCellChars - 1).isHighSurrogate() ? kCellChars - 1 : kCellChars);
}

void Workbook::writeText(int row, int col, const QString& whole)
{
    const QString text = cellText(whole);
    if (d->xls)
        return d->xls->put(d->sheetXls(), row, col, text);
    if (d->stream)
        return d->stream->writeText(row, col, text.toUtf8());
    if (d->xlsStream)
        return d->xlsStream->writeText(row, col, text);
    if (!d->sheet)
        addSheet();
    // A negative row turns into a huge unsigned one, which libxlsxwriter refuses as out of range,
    // and check() raises.
    check(worksheet_write_string(d->sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                                 text.toUtf8().constData(), nullptr),
          QStringLiteral("célula"));
}

void Workbook::writeUtf8(int row, int col, const QByteArray& text)
{
    // UTF-8 takes at least one byte per UTF-16 unit, so 32767 bytes can't exceed the limit. More
    // bytes may still fit: 20000 two-byte letters are 40000 bytes but 20000 units, so writeText()
    // counts them after conversion and keeps them whole.
    if (d->stream && text.size() <= kCellChars) // no more bytes than characters a cell holds
        return d->stream->writeText(row, col, text); // taken as it is, not converted twice
    writeText(row, col, QString::fromUtf8(text));
}

void Workbook::writeNumber(int row, int col, double value)
{
    if (d->xls)
        return d->xls->put(d->sheetXls(), row, col, value);
    if (d->stream)
        return d->stream->writeNumber(row, col, value);
    if (d->xlsStream)
        return d->xlsStream->writeNumber(row, col, value);
    if (!d->sheet)
        addSheet();
    check(worksheet_write_number(d->sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), value, nullptr),
          QStringLiteral("célula"));
}

void Workbook::writeDateTime(int row, int col, const QDateTime& value)
{
    if (d->xls)
        return d->xls->put(d->sheetXls(), row, col, value);
    if (d->stream)
        return d->stream->writeSerial(row, col, detail::serial(value), value.time() != QTime(0, 0));
    if (d->xlsStream)
        return d->xlsStream->writeSerial(row, col, detail::serial(value), value.time() != QTime(0, 0));
    if (!d->sheet)
        addSheet();
    // Milliseconds travel as a fraction of the seconds: 30 s and 250 ms give 30.25.
    lxw_datetime dt{value.date().year(),  value.date().month(),   value.date().day(),
                    value.time().hour(),  value.time().minute(),  value.time().second() + value.time().msec() / 1000.0};
    check(worksheet_write_datetime(d->sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), &dt,
                                   value.time() == QTime(0, 0) ? d->date : d->dateTime),
          QStringLiteral("célula"));
}

void Workbook::setColumnWidth(int col, double width)
{
    if (d->xls)
        return d->xls->setWidth(d->sheetXls(), col, width);
    if (d->stream)
        return d->stream->setColumnWidth(col, width);
    if (d->xlsStream)
        return d->xlsStream->setColumnWidth(col, width);
    if (!d->sheet)
        addSheet();
    check(worksheet_set_column(d->sheet, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr),
          QStringLiteral("coluna"));
}

void Workbook::discard()
{
    d->xls.reset();
    if (d->stream)
        d->stream->discard();
    d->stream.reset();
    d->xlsStream.reset(); // its scratch files go with it, and nothing was written
    // Freeing the book without workbook_close() leaves the file unwritten, and the null pointer
    // keeps the destructor from closing it afterwards.
    if (lxw_workbook* book = std::exchange(d->book, nullptr))
        lxw_workbook_free(book);
}

void Workbook::close()
{
    if (d->xls) {
        // Makes sure the saved book has at least one sheet, even when nothing was written.
        d->sheetXls();
        d->xls->save(d->path);
        return;
    }
    if (d->stream) {
        d->stream->close();
        d->stream.reset();
        return;
    }
    if (d->xlsStream) {
        // If this raises, the pointer stays set and the destructor calls close() again, which
        // returns at once because the book has already marked itself closed.
        d->xlsStream->close();
        d->xlsStream.reset();
        return;
    }
    lxw_workbook* book = d->book;
    // Cleared before the call because workbook_close() frees the book even when it fails; if
    // check() then raises, the destructor must not close it a second time.
    d->book = nullptr;
    check(workbook_close(book), QStringLiteral("Erro ao gravar %1").arg(d->path));
}

} // namespace xlsx
