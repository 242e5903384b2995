/*
 * Presents the rows of a db::Query to a Qt view as a table with sorting, column filters, an insert
 * row and footer totals. The data set's notifications reach onNotify, which compares a fresh
 * snapshot with the last one and announces the difference as a row or cell change, or falls back
 * to fullReset. View rows map to data rows through m_order and back through m_inverse, so code
 * that alters m_order has to renew m_inverse as well. For a paged data set the database sorts,
 * filters and sums instead; m_order then holds the filtered rows and m_inverse stays empty.
 */
#include "grid/DataSetModel.h"

#include "grid/Format.h"

#include "db/Error.h"
#include "dialogs/Wait.h"

#include <QBrush>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <utility>

namespace grid {

namespace {

// cell() returns a reference, so the absent value needs storage that outlives the call.
const db::Cell kNull;

// The database's aggregate of a footer summary (average: the sum, divided by the count).
const char* aggregateOf(Summary s)
{
    // The null for None makes footerAggregates skip the column; totals() leaves before asking for
    // the name in that case.
    switch (s) {
    case Summary::Sum:
    case Summary::Average: return "sum";
    case Summary::Min: return "min";
    case Summary::Max: return "max";
    case Summary::Count: return "count";
    case Summary::None: break;
    }
    return nullptr;
}

// Bool counts as a number here, so a checkedValue of true equals a cell holding 1.
bool numericVariant(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Numbers are compared by value when the wanted one is a number; otherwise the two texts must be
// identical, case included. An invalid variant on either side matches nothing, not even another
// invalid one.
bool sameValue(const QVariant& cellValue, const QVariant& wanted)
{
    if (!cellValue.isValid() || !wanted.isValid())
        return false;
    if (numericVariant(wanted)) {
        bool ok = false;
        // A text cell is read with a comma or a dot as the decimal sign: " 1,0 " equals a wanted
        // 1. Text that is no number leaves ok false and so differs from every number.
        const double a = cellValue.typeId() == QMetaType::QString
            ? cellValue.toString().trimmed().replace(u',', u'.').toDouble(&ok)
            : (ok = true, cellValue.toDouble());
        return ok && a == wanted.toDouble();
    }
    return cellValue.toString() == wanted.toString();
}

// Exact sum of numeric texts as a scaled 128-bit integer; falls back to double beyond that.
__extension__ typedef __int128 Int128;

// Holds the sum as m_sum divided by 10 to the power m_scale: 1.5 plus 0.25 is 175 at scale 2. Once
// m_inexact is set it stays set: m_double then carries the sum, and m_sum and m_scale no longer
// count.
class ExactSum {
public:
    // Expects a dot as the decimal sign and no thousands separators. An empty text adds zero.
    void add(QByteArrayView text)
    {
        if (m_inexact) {
            m_double += text.toDouble();
            return;
        }
        bool negative = false;
        qsizetype i = 0;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negative = text[i++] == '-';
        Int128 mantissa = 0;
        int scale = 0;
        bool point = false;
        int digits = 0;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '.' && !point) {
                point = true;
            } else if (c >= '0' && c <= '9') {
                mantissa = mantissa * 10 + (c - '0');
                if (point)
                    ++scale;
                // Leading zeros are not significant: "0.001" has one digit and scale 3.
                if (mantissa != 0)
                    ++digits;
            } else {
                // exponent form (float text) or anything unexpected
                goInexact();
                // goInexact has just moved the sum so far into m_double; this text was not part of
                // it yet.
                m_double += text.toDouble();
                return;
            }
        }
        // A mantissa of 20 digits brought to scale 18 stays below 10^38, while Int128 reaches
        // about 1.7 x 10^38.
        if (scale > 18 || digits > 20) {
            goInexact();
            m_double += text.toDouble();
            return;
        }
        // Both numbers are brought to the larger scale before they are added: 15 at scale 1 (1.5)
        // becomes 150 at scale 2, and 25 (0.25) is added to give 175.
        while (m_scale < scale) {
            m_sum *= 10;
            ++m_scale;
        }
        while (scale < m_scale) {
            mantissa *= 10;
            ++scale;
        }
        m_sum += negative ? -mantissa : mantissa;
        // Here the text is already in m_sum, so goInexact converts the whole sum and nothing more
        // is added.
        if (m_sum > kLimit || m_sum < -kLimit)
            goInexact();
    }
    // The sum as a decimal text with a dot, ready for formatNumber or decimalTextToDisplay. Its
    // fraction digits are those of the longest fraction added, so 1.50 plus 1 gives "2.50".
    QString text() const
    {
        if (m_inexact)
            return decimalTextOf(m_double);
        Int128 v = m_sum;
        const bool negative = v < 0;
        if (negative)
            v = -v;
        QString digits;
        do {
            digits.prepend(QChar(u'0' + static_cast<int>(v % 10)));
            v /= 10;
        } while (v != 0);
        // At least one digit must stand before the point: 5 at scale 2 is padded to "005" and
        // becomes "0.05".
        if (digits.size() <= m_scale)
            digits.prepend(QString(m_scale - digits.size() + 1, u'0'));
        if (m_scale > 0)
            digits.insert(digits.size() - m_scale, u'.');
        return negative ? u'-' + digits : digits;
    }
    // Parsing the decimal text rounds once; converting the integer and dividing by a power of ten
    // could round twice.
    double toDouble() const { return m_inexact ? m_double : text().toDouble(); }

private:
    void goInexact()
    {
        // text() reads m_sum only while m_inexact is false, so the flag is set after the
        // conversion. A second call must not overwrite what m_double has gathered since.
        if (!m_inexact)
            m_double = text().toDouble();
        m_inexact = true;
    }
    // C++ has no 128-bit literals, so 10^36 is built from two factors of 10^18.
    static constexpr Int128 kLimit = static_cast<Int128>(1000000000000000000LL) * 1000000000000000000LL;
    Int128 m_sum = 0;
    int m_scale = 0;
    bool m_inexact = false;
    double m_double = 0;
};

// The order of a column's texts in its filter menu.
bool textBefore(const QString& a, const QString& b)
{
    // Texts that differ only in case, such as "ana" and "Ana", still get a fixed order. Only
    // identical texts count as equal, so they end up side by side, which columnValues needs to
    // drop repeats.
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// Calls `each` with every character of a format outside its quoted texts, until it returns false.
template <class Each>
void unquoted(const QString& format, Each each)
{
    // Null outside quotes, else the quote that opened the text: an apostrophe between double
    // quotes is plain text. A quote left open hides the rest of the format.
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (!each(c)) {
            return;
        }
    }
}

// The fraction digits of a number format (those of its first section).
int formatDecimals(const QString& format)
{
    // "#,##0.00;(0.0)" gives 2: the two zeros after the point count, and the semicolon ends the
    // first section. After the point, a character other than 0, # or a comma ends the count too.
    int decimals = 0;
    bool point = false;
    unquoted(format, [&](QChar c) {
        if (c == u';')
            return false;
        if (c == u'.' && !point)
            point = true;
        else if (point && (c == u'0' || c == u'#'))
            ++decimals;
        else if (point && c != u',')
            return false;
        return true;
    });
    return decimals;
}

// The finest part of the time a date format shows, as date_trunc names it ("mm" right after
// an hour is minutes).
QString formatUnit(const QString& format)
{
    // Ordered from coarse to fine, so the larger index is the finer unit. "dd/mm/yyyy hh:mm"
    // reaches 2 for the day, 3 for the hour and 4 for the second mm, which gives "minute".
    static const char* const units[] = {"year", "month", "day", "hour", "minute", "second", "milliseconds"};
    int finest = 0;
    bool afterHour = false;
    unquoted(format, [&](QChar c) {
        const QChar l = c.toLower();
        const int unit = l == u'y' ? 0 : l == u'm' ? (afterHour ? 4 : 1) : l == u'd' ? 2 : l == u'h' ? 3
                       : l == u'n' ? 4 : l == u's' ? 5 : l == u'z' ? 6 : -1;
        if (unit >= 0) {
            finest = std::max(finest, unit);
            // A separator does not get here, so the mm of "hh:mm" still follows the hour, and the
            // first m keeps the flag for the second. The letter of another date part clears it.
            afterHour = l == u'h' || (afterHour && l == u'm');
        }
        return true;
    });
    return QString::fromLatin1(units[finest]);
}

// Counts the model changes under way. They nest (onNotify calls fullReset), hence a depth and not
// a flag; the destructor lowers it even when a database read throws.
struct Changing {
    int& depth;
    explicit Changing(int& d) : depth(d) { ++depth; }
    ~Changing() { --depth; }
    Changing(const Changing&) = delete;
    Changing& operator=(const Changing&) = delete;
};

} // namespace

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

// The listener captured this model, so it has to leave the data set before the model is gone.
DataSetModel::~DataSetModel() { detach(); }

// Reach the data set through here and not through m_query: that is a plain pointer and would
// dangle once the data set is destroyed, while the expired token turns it into null.
db::Query* DataSetModel::dataSet() const { return m_alive.expired() ? nullptr : m_query; }

// Can be called repeatedly. When the data set died first, its listener went with it and there is
// nothing to remove.
void DataSetModel::detach()
{
    if (db::Query* q = dataSet())
        q->removeListener(m_listener);
    m_query = nullptr;
    m_alive.reset();
    m_listener = 0;
}

void DataSetModel::setDataSet(db::Query* query)
{
    // Setting the same data set again does nothing, so the view keeps its selection. Null always
    // passes, and clears the model.
    if (query && query == dataSet())
        return;
    Changing changing(m_changing);
    beginResetModel();
    detach();
    if (query) {
        // The listener holds the only strong reference: when the data set dies with it, m_alive expires.
        auto token = std::make_shared<char>(0);
        m_alive = token;
        m_query = query;
        m_listener = query->addListener([this, token](db::Query&) { onNotify(); });
        // A data set that is still closed gets this check when it opens, in onNotify. It has to
        // come before rebuild, which applies the filters.
        if (query->active())
            dropFilterOfOtherData(*query);
    }
    rebuild();
    endResetModel();
    emit dataSetChanged();
}

void DataSetModel::setColumns(std::vector<Column> columns)
{
    Changing changing(m_changing);
    beginResetModel();
    // An empty list asks for a column per field: rebuild then makes them anew each time it finds
    // the data set active.
    m_auto = columns.empty();
    m_columns = std::move(columns);
    rebuild();
    endResetModel();
    emit dataSetChanged();
}

// Field names are compared without case. The first column of a field wins when several show it; -1
// means none does.
int DataSetModel::findColumn(const QString& fieldName) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// Entries have the form function, colon, field, such as "sum:price". An average asks for its sum,
// and columns whose field the data set lacks are left out.
QStringList DataSetModel::footerAggregates() const
{
    QStringList sums;
    db::Query* q = dataSet();
    for (const Column& c : m_columns)
        if (const char* f = aggregateOf(c.footer); f && q && q->findField(c.fieldName))
            sums << QString::fromLatin1(f) + u':' + c.fieldName;
    return sums;
}

// A closed data set counts as not paged, so the code for rows in the client handles it.
bool DataSetModel::paged() const
{
    db::Query* q = dataSet();
    return q && q->active() && q->paged();
}

DataSetModel::Snapshot DataSetModel::snapshot() const
{
    Snapshot s;
    db::Query* q = dataSet();
    if (!q || !q->active())
        return s;
    s.active = true;
    if (q->paged())
        q->prepareAggregates(footerAggregates()); // the count and the footers' sums in one pass
    s.count = q->recordCount();
    s.state = q->state();
    // recNo counts from 1, data rows from 0.
    s.cur = q->recNo() - 1;
    s.changes = q->changesInDatabase();
    return s;
}

// Recomputes all that is derived from the data set and announces nothing, so it must run between
// beginResetModel and endResetModel. The order matters: the columns give the field indexes, these
// serve the filter and the sort, and the sort renews m_inverse, which places the insert row.
void DataSetModel::rebuild()
{
    db::Query* q = dataSet();
    m_snap = snapshot();
    if (m_auto && q && m_snap.active) {
        m_columns.clear();
        for (int i = 0; i < q->fieldCount(); ++i) {
            Column c;
            c.fieldName = q->field(i).fieldName();
            c.caption = c.fieldName;
            c.objectName = c.fieldName;
            m_columns.push_back(c);
        }
    }
    // -1 marks a column whose field the data set does not have; cell() answers null for it.
    m_fieldIdx.assign(m_columns.size(), -1);
    if (q && m_snap.active) {
        for (size_t i = 0; i < m_columns.size(); ++i)
            if (db::Field* f = q->findField(m_columns[i].fieldName))
                m_fieldIdx[i] = f->index();
    }
    m_order.clear();
    // Without a filter m_order stays empty for a paged data set, and a view row is the data row
    // itself.
    if (paged()) {
        // The rows the filter lets through, numbered by the database.
        if (!m_filters.empty())
            m_order = q->filteredRows();
    } else {
        m_order.reserve(static_cast<size_t>(m_snap.count));
        for (int d = 0; d < m_snap.count; ++d)
            if (passesFilter(d))
                m_order.push_back(d);
    }
    m_insertRow = -1;
    m_insertData = 0;
    if (m_snap.active && m_snap.state == db::DataSetState::Insert) {
        m_insertData = std::max(q->insertPosition(), 0);
        m_insertRow = m_insertData;
    }
    // A new column list may be shorter than the one the sort was chosen on.
    if (m_sortColumn >= static_cast<int>(m_columns.size()))
        m_sortColumn = -1;
    sortOrderOnly();
    // Only now can the place be found: insertPosition reads m_inverse, which sortOrderOnly has
    // just rebuilt.
    if (m_insertRow >= 0)
        m_insertRow = insertPosition(m_insertData, m_snap.count);
    rememberCurrentCells();
}

void DataSetModel::dropFilterOfOtherData(db::Query& q)
{
    // The same statement with the same parameter values keeps the filter, so closing and reopening
    // a data set to refresh it does not lose what was narrowed.
    QVariantList values;
    values.reserve(static_cast<qsizetype>(q.params().size()));
    for (const db::Param& p : q.params())
        values << p.value();
    if (q.sql() == m_openedSql && values == m_openedParams)
        return;
    // Another period, another search, another statement: the rows the clerk narrowed are gone.
    m_filters.clear();
    m_openedSql = q.sql();
    m_openedParams = std::move(values);
}

int DataSetModel::insertPosition(int dataRow, int dataCount) const
{
    // Where the row inserted at dataRow shows: at the row it pushes down, or last when that is hidden.
    if (dataRow >= dataCount)
        return static_cast<int>(m_order.size()); // appended
    // With m_order {2, 0, 1}, a record inserted at data row 0 shows at view row 1, where data row
    // 0 was.
    const int r = m_inverse[static_cast<size_t>(dataRow)];
    return r >= 0 ? r : static_cast<int>(m_order.size());
}

// A row has to pass the filter of every field, and passes one when its text is among the values.
// Texts as shown are compared, not values, so a change of display format changes what matches.
// exceptField leaves one field out: the menu of a column must still offer what its own filter
// hides.
bool DataSetModel::passesFilter(int dataRow, const QString& exceptField) const
{
    db::Query* q = dataSet();
    if (m_filters.empty() || !q)
        return true;
    for (const auto& [field, values] : m_filters) {
        if (!exceptField.isEmpty() && field.compare(exceptField, Qt::CaseInsensitive) == 0)
            continue;
        const int column = findColumn(field);
        if (column < 0)
            continue; // a filter on a column the grid does not have hides nothing
        if (!values.contains(cellText(q->cellAt(dataRow, fieldIndex(column)), column)))
            return false;
    }
    return true;
}

// An empty list removes the field's filter. Errors of the database or of settling the record go to
// the caller, before m_filters is touched.
void DataSetModel::setFilter(const QString& fieldName, const QStringList& values)
{
    db::Query* q = dataSet();
    // The record being edited is settled first, as the rows are about to be renumbered under it.
    if (q && q->active() && (q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert))
        q->checkBrowseMode();
    // Each text goes back to a value that shows it: one a menu offered, or the value a typed
    // text reads as (then the filter holds the text the column shows for it).
    const int column = findColumn(fieldName);
    QStringList texts;
    std::vector<db::Cell> cells;
    for (const QString& v : values) {
        // The keys hold the field name in lower case, as columnValues and valuePage store them.
        const auto it = m_valueCells.constFind(qMakePair(fieldName.toLower(), v));
        if (it != m_valueCells.constEnd()) {
            cells.push_back(*it);
            texts << v;
        } else if (v.isEmpty() || column < 0) {
            // An empty text stands for null, which shows as nothing. Without a column there is no
            // type to read the text by, so it is kept as it is.
            if (v.isEmpty())
                cells.push_back(db::Cell());
            texts << v;
        } else {
            // The text is replaced by what the column shows for the value, since passesFilter
            // compares shown texts: a bare 5 would not match cells shown with two decimals.
            // Unreadable text is kept but yields no value for the database.
            db::Cell value;
            bool valid = false;
            texts << shownText(column, v, &value, &valid);
            if (valid)
                cells.push_back(value);
        }
    }
    texts.removeDuplicates();
    if (paged()) {
        // The database narrows the rows to those that show the texts, compared by what tells
        // values apart on screen.
        if (!values.isEmpty() && cells.empty())
            q->setFilterValues(fieldName, {db::Cell()}, QStringLiteral("false")); // nothing shows that text
        else
            // Numbered before the view is told: a cancel leaves the grid as it was.
            q->applyFilterValues(fieldName, cells, column >= 0 ? shownForm(column) : QString(), footerAggregates());
    }
    auto it = std::find_if(m_filters.begin(), m_filters.end(),
                           [&](const auto& f) { return f.first.compare(fieldName, Qt::CaseInsensitive) == 0; });
    if (values.isEmpty()) {
        if (it == m_filters.end())
            return;
        m_filters.erase(it);
    } else if (it != m_filters.end()) {
        it->second = texts;
    } else {
        m_filters.emplace_back(fieldName, texts);
    }
    fullReset();
    // The filter may have hidden the current record; the first row shown becomes current, so that
    // the view and the data set agree on one.
    if (q && q->active() && currentViewRow() < 0 && rowCount() > 0)
        moveTo(0);
}

void DataSetModel::clearFilter()
{
    if (m_filters.empty())
        return;
    // The database goes first: if it throws, m_filters still matches what is shown.
    if (paged())
        dataSet()->clearFilterValues();
    m_filters.clear();
    fullReset();
}

QStringList DataSetModel::filterValues(const QString& fieldName) const
{
    for (const auto& [field, values] : m_filters)
        if (field.compare(fieldName, Qt::CaseInsensitive) == 0)
            return values;
    return {};
}

QStringList DataSetModel::filterFields() const
{
    QStringList out;
    for (const auto& f : m_filters)
        out << f.first;
    return out;
}

// Covers every row, whatever the filters hide, in the order of the texts. For a paged data set it
// also remembers the value behind each text, for setFilter to send back.
QStringList DataSetModel::columnValues(int column) const
{
    db::Query* q = dataSet();
    const int fi = fieldIndex(column);
    if (!q || !q->active() || fi < 0)
        return {};
    QStringList out;
    if (q->paged()) {
        // The texts of every row, shown or not: from the database, one value for each text.
        const QString field = m_columns[static_cast<size_t>(column)].fieldName;
        std::vector<std::pair<QString, db::Cell>> texts;
        for (db::Cell& c : q->distinctValues(field, 0, shownForm(column)))
            texts.emplace_back(cellText(c, column), std::move(c));
        std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return textBefore(a.first, b.first); });
        // Only the values behind the texts a menu offers are kept.
        for (auto it = m_valueCells.begin(); it != m_valueCells.end();)
            it = it.key().first == field.toLower() ? m_valueCells.erase(it) : std::next(it);
        for (auto& [text, cell] : texts) {
            // After the sort equal texts are neighbours, so comparing with the last one is enough.
            // The first value stands for the text.
            if (!out.isEmpty() && out.constLast() == text)
                continue;
            // Texts past kMenuValues are still returned, but without a value; setFilter reads such
            // a text back through shownText.
            if (out.size() < kMenuValues)
                m_valueCells.insert(qMakePair(field.toLower(), text), cell);
            out << text;
        }
        return out;
    } else {
        for (int d = 0; d < q->recordCount(); ++d)
            out << cellText(q->cellAt(d, fi), column);
    }
    out.removeDuplicates();
    std::sort(out.begin(), out.end(), textBefore);
    return out;
}

// The texts of one column that contain what was typed, at most `limit` of them, with `more` set
// when others are left out. The filters of the other columns apply, so the menu offers what can
// still be found.
DataSetModel::ValuePage DataSetModel::valuePage(int column, const QString& typed, int limit) const
{
    ValuePage out;
    db::Query* q = dataSet();
    const int fi = fieldIndex(column);
    const db::Field* f = fieldOf(column);
    if (!q || !q->active() || fi < 0 || !f || limit <= 0)
        return out;
    const QString field = m_columns[static_cast<size_t>(column)].fieldName;
    const QString key = field.toLower();
    // Only the values behind the texts a menu offers are kept.
    for (auto it = m_valueCells.begin(); it != m_valueCells.end();)
        it = it.key().first == key ? m_valueCells.erase(it) : std::next(it);
    if (q->paged()) {
        if (f->isCalculated())
            return out; // none of the database's
        // One statement over every row: one more value than asked tells that there are others.
        db::Query::ValuesNarrowing narrowing;
        narrowing.otherFilters = true;
        // matchForm gives the SQL text to search in and numberSought the typed part in the same
        // spelling, with a comma for decimals. The two have to change together.
        narrowing.textForm = matchForm(column);
        narrowing.contains = numberSought(column, typed);
        std::vector<db::Cell> cells = q->distinctValues(field, limit + 1, shownForm(column), narrowing);
        out.more = cells.size() > static_cast<size_t>(limit);
        // Drops the extra value that was fetched to learn whether there are more.
        cells.resize(std::min(cells.size(), static_cast<size_t>(limit)));
        QSet<QString> seen;
        for (db::Cell& c : cells) {
            const QString text = cellText(c, column);
            // Two values can show the same text, so the page may hold fewer than `limit` texts
            // even when `more` is set.
            if (seen.contains(text))
                continue;
            seen.insert(text);
            m_valueCells.insert(qMakePair(key, text), std::move(c));
            out.texts << text;
        }
        return out;
    }
    // The rows in the client: one row for each text, in the order of their values.
    QSet<QString> seen;
    std::vector<std::pair<int, QString>> texts;
    const bool number = db::isNumericType(fieldType(column));
    const QString sought = numberSought(column, typed);
    for (int d = 0; d < q->recordCount(); ++d) {
        if (!passesFilter(d, field))
            continue;
        QString text = cellText(q->cellAt(d, fi), column);
        // The thousands dots are taken out before the search: "1.234,50" becomes "1234,50", in
        // which a typed "234,5" is found.
        const bool holds = typed.isEmpty()
            || (number ? QString(text).remove(u'.') : text).contains(sought, Qt::CaseInsensitive);
        if (holds && !seen.contains(text)) {
            seen.insert(text);
            texts.emplace_back(d, std::move(text));
        }
    }
    const db::FieldType t = fieldType(column);
    // The data row kept with each text lets lessThan compare values: 9 comes before 10, which
    // their texts would turn round.
    std::stable_sort(texts.begin(), texts.end(), [&](const auto& a, const auto& b) { return lessThan(fi, t, a.first, b.first); });
    out.more = texts.size() > static_cast<size_t>(limit);
    for (size_t i = 0; i < texts.size() && i < static_cast<size_t>(limit); ++i)
        out.texts << texts[i].second;
    return out;
}

// Returns the typed text unchanged when it cannot be read as the column's type. *valid is then
// false and *value is left untouched; both pointers may be null.
QString DataSetModel::shownText(int column, const QString& typed, db::Cell* value, bool* valid) const
{
    const db::FieldType t = fieldType(column);
    // A number as every input of the module reads it: "2.5" is two and a half, never 25.
    const QString input = db::isNumericType(t) ? numberText(typed, t == db::FieldType::Integer) : typed;
    db::Cell c;
    try {
        // Text that does not fit the type throws, which is an ordinary answer here and not an
        // error to report.
        c = db::variantToCell(input, t);
    } catch (const db::Error&) {
        c.reset();
    }
    if (valid)
        *valid = c.has_value();
    if (!c)
        return typed;
    if (value)
        *value = c;
    return cellText(c, column);
}

// What a typed part of a number is looked for as, in the numbers' text without the thousands
// ("1234,5"): its dots read by the module's one rule ("1.234" the thousands, "2.5" two and a half).
QString DataSetModel::numberSought(int column, const QString& typed) const
{
    // Without a dot there is nothing to interpret, and an unfinished number such as "12," is still
    // sought as typed.
    if (!db::isNumericType(fieldType(column)) || !typed.contains(u'.'))
        return typed;
    return numberText(typed).replace(u'.', u',');
}

// SQL for the text a typed part is sought in, with %1 for the field. With dates written as
// DD/MM/YYYY, a typed "03/2024" finds every day of that month. Types without a form of their own
// give an empty string.
QString DataSetModel::matchForm(int column) const
{
    const db::FieldType t = fieldType(column);
    if (db::isNumericType(t))
        return QStringLiteral("replace((%1)::text, '.', ',')");
    if (t == db::FieldType::Date)
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY')");
    if (t == db::FieldType::DateTime)
        return QStringLiteral("to_char(%1, 'DD/MM/YYYY HH24:MI:SS')");
    return {};
}

// The count, the footers' sums and the rows a filter lets through are read before the reset
// begins: a view painted while they run (a long statement pumps events) finds the model as it
// was, not half reset.
void DataSetModel::warmUp()
{
    db::Query* q = dataSet();
    if (!q || !q->active() || !q->paged())
        return;
    // The same requests that rebuild makes later, inside the reset; keep the two in step, or a
    // long statement would run there after all.
    q->prepareAggregates(footerAggregates());
    if (!m_filters.empty())
        q->filteredRows();
}

void DataSetModel::fullReset()
{
    Changing changing(m_changing);
    // Must stay before beginResetModel: if a statement fails or is cancelled here, no reset has
    // begun that would be left without its end.
    warmUp();
    beginResetModel();
    rebuild();
    endResetModel();
    emit dataSetChanged();
}

void DataSetModel::rebuildInverse(int dataCount)
{
    if (paged()) {
        // viewRow searches m_order itself for paged data, so no table as long as the whole result
        // is kept.
        m_inverse.clear();
        return;
    }
    // Rows the filter hides map to -1.
    m_inverse.assign(static_cast<size_t>(std::max(dataCount, 0)), -1);
    for (size_t i = 0; i < m_order.size(); ++i)
        m_inverse[static_cast<size_t>(m_order[i])] = static_cast<int>(i);
}

// Infers what happened from two snapshots, as the notification does not say. The changes in state
// and in count tell a posted, cancelled or begun insert, a deletion and a plain move or edit
// apart. Rows are announced singly where possible, so that the view keeps its selection and scroll
// position.
void DataSetModel::onNotify()
{
    db::Query* q = dataSet();
    if (!q)
        return;
    Changing changing(m_changing);
    const Snapshot now = snapshot();
    // A copy, because m_snap is overwritten in each branch before the comparison is finished.
    const Snapshot prev = m_snap;
    if (now.active != prev.active) {
        if (now.active)
            dropFilterOfOtherData(*q);
        fullReset();
        return;
    }
    if (!now.active)
        return;
    if (now.changes != prev.changes) {
        // A statement changed the rows: which pass the filter, and where, is the database's again.
        fullReset();
        return;
    }
    const bool wasInsert = prev.state == db::DataSetState::Insert;
    const bool isInsert = now.state == db::DataSetState::Insert;
    const int lastColumn = std::max(columnCount() - 1, 0);

    // The view has as many rows as before: the insert row becomes an ordinary one. So its cells
    // are announced as changed, and no row as inserted.
    if (wasInsert && !isInsert && now.count == prev.count + 1 && m_insertRow >= 0) {
        // The record being inserted was posted: it takes the data row it was inserted at.
        const int pos = std::clamp(m_insertData, 0, now.count - 1);
        // With m_order {0, 1, 2} and a record posted at data row 1, the later rows move up to give
        // {0, 2, 3}; putting 1 at view row 1 gives {0, 1, 2, 3}.
        for (int& d : m_order)
            if (d >= pos)
                ++d;
        const int row = m_insertRow;
        // The row stays where the user typed it, even if the sort or a filter would place it
        // elsewhere; the next rebuild settles that.
        m_order.insert(m_order.begin() + row, pos);
        m_insertRow = -1;
        rebuildInverse(now.count);
        m_snap = now;
        emit dataChanged(index(row, 0), index(row, lastColumn));
    } else if (wasInsert && !isInsert && now.count == prev.count && m_insertRow >= 0) {
        // The insert was cancelled. The insert row has no entry in m_order, so resetting
        // m_insertRow is all that removes it.
        const int row = m_insertRow;
        beginRemoveRows({}, row, row);
        m_insertRow = -1;
        m_snap = now;
        endRemoveRows();
    } else if (!wasInsert && isInsert && now.count == prev.count) {
        // An insert began. The new record is not in the count yet, which is why the count is
        // unchanged and rowCount adds one for m_insertRow.
        m_insertData = std::max(q->insertPosition(), 0);
        const int row = insertPosition(m_insertData, now.count);
        beginInsertRows({}, row, row);
        m_insertRow = row;
        m_snap = now;
        endInsertRows();
    } else if (!wasInsert && !isInsert && now.count == prev.count - 1 && prev.cur >= 0 && prev.cur < prev.count) {
        // One record fewer outside an insert: taken to be the one that was current before. If a
        // filter hides it, row is -1 and the view hears nothing, but the data rows behind it still
        // shift.
        const int gone = prev.cur;
        const int row = m_inverse[static_cast<size_t>(gone)];
        if (row >= 0)
            beginRemoveRows({}, row, row);
        if (row >= 0)
            m_order.erase(m_order.begin() + row);
        // With m_order {2, 0, 1} and data row 1 deleted, {2, 0} is left and becomes {1, 0}.
        for (int& d : m_order)
            if (d > gone)
                --d;
        rebuildInverse(now.count);
        m_snap = now;
        if (row >= 0)
            endRemoveRows();
    } else if (now.count == prev.count && wasInsert == isInsert) {
        m_snap = now;
        const bool editing = now.state == db::DataSetState::Edit || prev.state == db::DataSetState::Edit || isInsert;
        if (editing && now.cur == prev.cur) {
            // Only the cells whose value changed: an open cell editor keeps what is being typed.
            const int row = currentViewRow();
            for (int c = 0; row >= 0 && c < columnCount(); ++c) {
                const size_t i = static_cast<size_t>(c);
                // m_cells holds the values of the current row as last announced. A column beyond
                // its end counts as changed.
                if (i >= m_cells.size() || m_cells[i] != cell(row, fieldIndex(c)))
                    emit dataChanged(index(row, c), index(row, c));
            }
        } else if (rowCount() > 0) {
            // a scroll, or the cache put back (cancelUpdates): cheap for the view either way
            emit dataChanged(index(0, 0), index(rowCount() - 1, lastColumn));
        }
    } else {
        // A difference that fits no single step, such as several records more at once. fullReset
        // does the remaining work of this method itself, hence the return.
        fullReset();
        return;
    }
    rememberCurrentCells();
    // The marks of the current, edited and new row are header data, and they may have left one row
    // and reached another.
    if (rowIndicator && rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    emit dataSetChanged();
}

// The baseline for the next onNotify, so it has to be renewed after every change of rows or
// columns; it stays empty without a current row.
void DataSetModel::rememberCurrentCells()
{
    m_cells.clear();
    const int row = currentViewRow();
    if (row < 0)
        return;
    for (int c = 0; c < columnCount(); ++c)
        m_cells.push_back(cell(row, fieldIndex(c)));
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Uses the count of the snapshot and not the live one: the view may only see rows that were
    // announced to it.
    if (paged())
        return m_filters.empty() ? m_snap.count : static_cast<int>(m_order.size());
    return static_cast<int>(m_order.size()) + (m_insertRow >= 0 ? 1 : 0);
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

// Gives the data row, -1 for the insert row, or -2 outside the view; callers tell the two negative
// answers apart.
int DataSetModel::dataRow(int viewRow) const
{
    if (viewRow < 0 || viewRow >= rowCount())
        return -2;
    if (paged())
        return m_filters.empty() ? viewRow : m_order[static_cast<size_t>(viewRow)];
    if (m_insertRow >= 0) {
        if (viewRow == m_insertRow)
            return -1;
        // The insert row has no entry in m_order, so the rows below it lie one place earlier
        // there: with the insert row at 1, view row 2 is m_order[1].
        if (viewRow > m_insertRow)
            --viewRow;
    }
    return m_order[static_cast<size_t>(viewRow)];
}

// The reverse of dataRow: -1 asks for the insert row, and the answer is -1 for a row that is
// hidden or does not exist.
int DataSetModel::viewRow(int dataRow) const
{
    if (dataRow == -1)
        return m_insertRow;
    if (paged()) {
        if (m_filters.empty())
            return dataRow >= 0 && dataRow < m_snap.count ? dataRow : -1;
        // The binary search relies on filteredRows giving the row numbers in ascending order.
        const auto it = std::lower_bound(m_order.begin(), m_order.end(), dataRow);
        return it != m_order.end() && *it == dataRow ? static_cast<int>(it - m_order.begin()) : -1;
    }
    if (dataRow < 0 || dataRow >= static_cast<int>(m_inverse.size()))
        return -1;
    int row = m_inverse[static_cast<size_t>(dataRow)];
    if (row < 0)
        return -1;
    if (m_insertRow >= 0 && row >= m_insertRow)
        ++row;
    return row;
}

int DataSetModel::currentViewRow() const
{
    if (!m_snap.active)
        return -1;
    // During an insert the new record is the current one, and it has no data row to look up.
    if (m_insertRow >= 0)
        return m_insertRow;
    return viewRow(m_snap.cur);
}

// -1 for a column out of range and for one without a field alike, so callers need one test.
int DataSetModel::fieldIndex(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_fieldIdx.size()))
        return -1;
    return m_fieldIdx[static_cast<size_t>(column)];
}

db::Field* DataSetModel::fieldOf(int column) const
{
    db::Query* q = dataSet();
    const int fi = fieldIndex(column);
    // m_fieldIdx dates from the last rebuild, so the index is checked against the fields the data
    // set has now.
    if (!q || !q->active() || fi < 0 || fi >= q->fieldCount())
        return nullptr;
    return &q->field(fi);
}

db::FieldType DataSetModel::fieldType(int column) const
{
    db::Field* f = fieldOf(column);
    return f ? f->dataType() : db::FieldType::Unknown;
}

// Painting, totals and editing read their values here. The reference leads into the data set or to
// kNull; copy the cell to keep it beyond a change of the data. Being called while painting, it
// must not change rows itself: what it finds gone or not at hand is queued for later.
const db::Cell& DataSetModel::cell(int viewRow, int fi) const
{
    db::Query* q = dataSet();
    if (!q || !q->active() || fi < 0)
        return kNull;
    const int d = dataRow(viewRow);
    if (d == -1)
        return q->currentCell(fi);
    if (d < 0)
        return kNull;
    // A record being edited shows the values typed so far, not the stored ones.
    if (q->state() == db::DataSetState::Edit && d == q->recNo() - 1)
        return q->currentCell(fi);
    const db::Cell& c = q->cellAt(d, fi);
    if (!m_filters.empty() && !m_goneDropping && q->rowGone(d)) {
        // Found gone while shown (a paint): its place goes once the paint, or a statement
        // running, is over.
        m_goneDropping = true;
        dialogs::Wait::later(const_cast<DataSetModel*>(this), [m = const_cast<DataSetModel*>(this)] { m->dropGoneRows(); });
    }
    if (!q->rowAtHand(d))
        noteMissing(viewRow);
    return c;
}

void DataSetModel::dropGoneRows()
{
    // Lowered before the early returns, or rows found gone later would never be queued again.
    m_goneDropping = false;
    db::Query* q = dataSet();
    if (!q || !q->active() || !paged() || m_filters.empty())
        return;
    Changing changing(m_changing);
    // From the end, so that removing a row leaves the positions still to be visited as they are.
    for (int r = static_cast<int>(m_order.size()) - 1; r >= 0; --r)
        if (q->rowGone(m_order[static_cast<size_t>(r)])) {
            beginRemoveRows({}, r, r);
            m_order.erase(m_order.begin() + r);
            endRemoveRows();
        }
}

void DataSetModel::noteMissing(int viewRow) const
{
    // An empty set means that no read is queued, so the first row noted queues one for all that
    // follow. The test has to come before the insertion.
    if (m_missing.empty())
        dialogs::Wait::later(const_cast<DataSetModel*>(this), [m = const_cast<DataSetModel*>(this)] { m->readMissing(); });
    // The rows of a screen or two (those painted): a paint asks for each cell.
    if (m_missing.size() < 2000)
        m_missing.insert(viewRow);
}

void DataSetModel::readMissing()
{
    // Emptied before anything is read, so that a row noted meanwhile queues a read of its own.
    const std::set<int> rows = std::exchange(m_missing, {});
    db::Query* q = dataSet();
    const int last = rowCount() - 1;
    // The set is ordered: if its smallest row lies past the last one, the model has shrunk and
    // none of the rows exists now.
    if (!q || !q->active() || rows.empty() || *rows.begin() > last)
        return;
    try {
        // Rows are tested again because reading one brings its whole page, and with it often the
        // next ones. A row past the end gives -2 and is skipped.
        for (int r : rows)
            if (const int d = dataRow(r); d >= 0 && !q->rowAtHand(d))
                q->cellAt(d, 0); // its page
    } catch (...) {
        report(std::current_exception());
        return; // painted again, it would fail again
    }
    emit rowsRead();
}

bool DataSetModel::rowAtHand(int viewRow) const
{
    db::Query* q = dataSet();
    const int d = dataRow(viewRow);
    // The new record has nothing to be read from the database, so it counts as at hand.
    return q && q->active() && (d == -1 || (d >= 0 && q->rowAtHand(d)));
}

QString DataSetModel::displayText(int viewRow, int column) const
{
    // cellText indexes m_columns unchecked, so the range is tested here.
    if (column < 0 || column >= columnCount())
        return {};
    return cellText(cell(viewRow, fieldIndex(column)), column);
}

// The one source of shown texts: filters, menus and painting compare or display what it returns. A
// display format applies to numbers and dates; other types ignore it. Keep shownForm in step with
// it.
QString DataSetModel::cellText(const db::Cell& v, int column) const
{
    const Column& c = m_columns[static_cast<size_t>(column)];
    if (!v)
        return {};
    const db::FieldType t = fieldType(column);
    if (!c.displayFormat.isEmpty()) {
        if (db::isNumericType(t))
            return formatNumber(c.displayFormat, QString::fromLatin1(*v));
        if (t == db::FieldType::Date || t == db::FieldType::DateTime)
            return formatDateTime(c.displayFormat, db::cellToVariant(v, db::FieldType::DateTime).toDateTime());
    }
    return db::cellDisplayText(v, t);
}

// SQL under which values that look alike on screen become equal, with %1 for the field. With the
// format "0.00" it rounds to 2 places, so 1.231 and 1.234 are one menu entry. Empty when no such
// form is needed.
QString DataSetModel::shownForm(int column) const
{
    const Column& c = m_columns[static_cast<size_t>(column)];
    const db::FieldType t = fieldType(column);
    if (db::isNumericType(t))
        return c.displayFormat.isEmpty() ? QString()
                                         : QStringLiteral("round((%1)::numeric, ") + QString::number(formatDecimals(c.displayFormat)) + u')';
    if (t == db::FieldType::Date || t == db::FieldType::DateTime) {
        if (!c.displayFormat.isEmpty())
            return QStringLiteral("date_trunc('") + formatUnit(c.displayFormat) + QStringLiteral("', (%1)::timestamp)");
        return t == db::FieldType::DateTime ? QStringLiteral("date_trunc('second', (%1)::timestamp)") : QString();
    }
    // Null and the empty text both show as nothing, so they have to be one value.
    if (t == db::FieldType::String || t == db::FieldType::Unknown)
        return QStringLiteral("nullif(%1, '')");
    return {};
}

QString DataSetModel::editText(int viewRow, int column) const
{
    // Leaves the display format out, so that opening an editor does not hide digits and store the
    // rounded number.
    const db::Cell& v = cell(viewRow, fieldIndex(column));
    return v ? db::cellDisplayText(v, fieldType(column)) : QString();
}

bool DataSetModel::isChecked(int viewRow, int column) const
{
    if (column < 0 || column >= columnCount())
        return false;
    const db::Cell& v = cell(viewRow, fieldIndex(column));
    // Null counts as unchecked, even when uncheckedValue is something else.
    if (!v)
        return false;
    return sameValue(db::cellToVariant(v, fieldType(column)), m_columns[static_cast<size_t>(column)].checkedValue);
}

bool DataSetModel::isEditable(int column) const
{
    if (m_readOnly || column < 0 || column >= columnCount() || m_columns[static_cast<size_t>(column)].readOnly)
        return false;
    db::Field* f = fieldOf(column);
    return f && !f->isCalculated() && !f->isBlob();
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= columnCount())
        return {};
    const Column& c = m_columns[static_cast<size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        // A check box column has no text, or the view would draw it beside the box.
        return c.checkBox ? QVariant() : QVariant(displayText(index.row(), index.column()));
    case Qt::EditRole:
        return c.checkBox ? QVariant(isChecked(index.row(), index.column())) : QVariant(editText(index.row(), index.column()));
    case Qt::CheckStateRole:
        if (!c.checkBox)
            return {};
        return isChecked(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        return c.background.isValid() ? QVariant(QBrush(c.background)) : QVariant();
    case Qt::TextAlignmentRole: {
        if (c.checkBox)
            return static_cast<int>(Qt::AlignCenter);
        // Each axis is filled in separately: a column that sets only the vertical alignment still
        // gets its numbers on the right.
        Qt::Alignment a = c.alignment;
        if (!(a & Qt::AlignHorizontal_Mask))
            a |= db::isNumericType(fieldType(index.column())) ? Qt::AlignRight : Qt::AlignLeft;
        if (!(a & Qt::AlignVertical_Mask))
            a |= Qt::AlignVCenter;
        return static_cast<int>(a);
    }
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount())
            return {};
        const Column& c = m_columns[static_cast<size_t>(section)];
        if (role == Qt::DisplayRole)
            return c.caption.isEmpty() ? c.fieldName : c.caption;
        if (role == Qt::TextAlignmentRole && c.headerAlignment) {
            Qt::Alignment a = c.headerAlignment;
            if (!(a & Qt::AlignVertical_Mask))
                a |= Qt::AlignVCenter;
            return static_cast<int>(a);
        }
        return {};
    }
    if (role == Qt::DisplayRole) {
        if (!rowIndicator)
            return QString();
        // Tested first: during an insert this row is the current one as well and would get the
        // other mark.
        if (section == m_insertRow)
            return QStringLiteral("*");
        if (section == currentViewRow())
            return m_snap.state == db::DataSetState::Edit ? QStringLiteral("I") : QStringLiteral("\u25B8");
        return QString();
    }
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!isEditable(index.column()))
        return f;
    // A check box is toggled by a click and must not open a text editor, so it gets the one flag
    // and not the other.
    return f | (m_columns[static_cast<size_t>(index.column())].checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

// For methods that Qt's views and event loop call, where an exception must not escape. Sorting and
// filtering throw to their caller instead.
void DataSetModel::report(std::exception_ptr e) const
{
    if (errorHandler)
        errorHandler(e);
}

// Makes the row current in the data set. Settling a record in progress may throw, so the callers
// run by a view catch.
void DataSetModel::moveTo(int viewRow)
{
    db::Query* q = dataSet();
    if (!q || !q->active() || viewRow < 0 || viewRow >= rowCount() || viewRow == currentViewRow())
        return;
    if (q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert)
        q->checkBrowseMode(); // the rows may shift: the model row stays the row the user chose
    // Settling may have shifted the rows, so the test is repeated and the data row is looked up
    // only afterwards.
    if (viewRow == currentViewRow())
        return;
    const int d = dataRow(viewRow);
    if (d >= 0)
        q->setRecNo(d + 1);
}

void DataSetModel::beginEdit(int viewRow)
{
    db::Query* q = dataSet();
    if (!q || !q->active())
        return;
    try {
        moveTo(viewRow);
        // Starts an edit only if the move arrived, and leaves an edit or insert in progress on
        // that row as it is.
        if (currentViewRow() == viewRow && q->state() == db::DataSetState::Browse)
            q->edit();
    } catch (...) {
        report(std::current_exception());
    }
}

// Blank input for a number becomes an invalid QVariant, since no number can be read from an empty
// text. Other numbers go through numberText and other types pass as typed.
QVariant typedFieldValue(const QString& text, db::FieldType type)
{
    switch (type) {
    case db::FieldType::Numeric:
    case db::FieldType::Float:
    case db::FieldType::Integer:
        if (text.trimmed().isEmpty())
            return {};
        return numberText(text, type == db::FieldType::Integer);
    default: return text;
    }
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !isEditable(index.column()))
        return false;
    const Column& c = m_columns[static_cast<size_t>(index.column())];
    if (role == Qt::CheckStateRole && !c.checkBox)
        return false;
    if (role != Qt::CheckStateRole && role != Qt::EditRole)
        return false;
    try {
        db::Query* q = dataSet();
        moveTo(index.row());
        // The move may have ended elsewhere once the former record was settled; writing now would
        // change the wrong record.
        if (currentViewRow() != index.row())
            return false;
        db::Field* f = fieldOf(index.column());
        if (!f)
            return false;
        // A click on a check box is a complete edit and is posted at once. Text stays in the open
        // record until submit or a move settles it.
        if (c.checkBox) {
            const bool checked = role == Qt::CheckStateRole
                ? static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked
                : value.toBool();
            if (q->state() == db::DataSetState::Browse)
                q->edit();
            f->setValue(checked ? c.checkedValue : c.uncheckedValue);
            q->post();
            return true;
        }
        const QString text = value.toString();
        if (text == editText(index.row(), index.column()))
            return true; // an editor closed without a change does not start an edit
        if (q->state() == db::DataSetState::Browse)
            q->edit();
        f->setValue(typedFieldValue(text, f->dataType()));
        return true;
    } catch (...) {
        report(std::current_exception());
        return false;
    }
}

// True means that nothing is left pending, which includes a data set that is closed or not being
// edited. On failure the error has been reported already.
bool DataSetModel::submit()
{
    db::Query* q = dataSet();
    if (!q || !q->active())
        return true;
    if (q->state() != db::DataSetState::Edit && q->state() != db::DataSetState::Insert)
        return true;
    try {
        q->checkBrowseMode(); // an editor closed on a new row nobody typed into leaves no row
        return true;
    } catch (...) {
        report(std::current_exception());
        return false;
    }
}

// Takes data rows, not view rows. Two nulls compare as equal, as the strict order that
// std::stable_sort demands requires.
bool DataSetModel::lessThan(int fi, db::FieldType type, int a, int b) const
{
    db::Query* q = dataSet();
    const db::Cell& x = q->cellAt(a, fi);
    const db::Cell& y = q->cellAt(b, fi);
    if (!x || !y)
        return !x && y; // nulls first
    if (db::isNumericType(type))
        return x->toDouble() < y->toDouble();
    if (type == db::FieldType::String || type == db::FieldType::Unknown) {
        const QString sx = QString::fromUtf8(*x), sy = QString::fromUtf8(*y);
        const int c = sx.compare(sy, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : sx < sy;
    }
    return *x < *y; // ISO dates and times, booleans: their text orders them
}

// Orders m_order alone and leaves the signals to the caller. Paged rows arrive in order from the
// database.
void DataSetModel::sortOrderOnly()
{
    db::Query* q = dataSet();
    const int fi = fieldIndex(m_sortColumn);
    if (q && q->active() && !q->paged() && m_sortColumn >= 0 && fi >= 0) {
        const db::FieldType t = fieldType(m_sortColumn);
        const bool desc = m_sortOrder == Qt::DescendingOrder;
        // Descending swaps the operands instead of negating the result, so that equal rows keep
        // their order in both directions.
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&](int a, int b) { return desc ? lessThan(fi, t, b, a) : lessThan(fi, t, a, b); });
    }
    // Needed without a sort too: rebuild relies on this call to bring m_inverse up to date.
    rebuildInverse(m_snap.count);
}

void DataSetModel::sort(int column, Qt::SortOrder order)
{
    db::Query* q = dataSet();
    if (!q || !q->active() || column < 0 || column >= columnCount())
        return;
    if (q->state() == db::DataSetState::Edit || q->state() == db::DataSetState::Insert)
        q->checkBrowseMode();
    if (q->paged()) {
        // The database orders every row; the view reads them again. A calculated field is none
        // of the database's: it cannot order by it.
        const db::Field* f = fieldOf(column);
        if (!f || f->isCalculated())
            return;
        // The old values are kept because a failed setOrder may have to put them back.
        const int columnBefore = std::exchange(m_sortColumn, column);
        const Qt::SortOrder orderBefore = std::exchange(m_sortOrder, order);
        const QString& field = m_columns[static_cast<size_t>(column)].fieldName;
        try {
            q->setOrder(field, order == Qt::DescendingOrder);
        } catch (...) {
            // A cancelled sort leaves the rows in the order before.
            if (q->orderField().compare(field, Qt::CaseInsensitive) != 0 || q->orderDescending() != (order == Qt::DescendingOrder)) {
                m_sortColumn = columnBefore;
                m_sortOrder = orderBefore;
            } else {
                // The data set took the new order before the failure, so the view has to follow
                // it.
                fullReset();
            }
            throw;
        }
        fullReset();
        return;
    }
    Changing changing(m_changing);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // Persistent indexes (selection, current cell) are noted as data rows before the order changes
    // and turned back afterwards: one at data row 2 follows it from view row 0 to wherever
    // m_inverse[2] then points.
    std::vector<int> rows;
    rows.reserve(static_cast<size_t>(before.size()));
    for (const QModelIndex& i : before)
        rows.push_back(dataRow(i.row()));
    m_sortColumn = column;
    m_sortOrder = order;
    sortOrderOnly();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const int r = viewRow(rows[static_cast<size_t>(i)]);
        after << (r < 0 ? QModelIndex() : index(r, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    emit dataSetChanged();
}

void DataSetModel::clearSort()
{
    if (m_sortColumn < 0)
        return;
    m_sortColumn = -1;
    if (paged())
        dataSet()->setOrder({});
    // For rows in the client this refills m_order in data order, which stays as it is without a
    // sort column.
    fullReset();
}

DataSetModel::Totals DataSetModel::totals(int column) const
{
    Totals out;
    if (column < 0 || column >= columnCount())
        return out;
    out.kind = m_columns[static_cast<size_t>(column)].footer;
    const int fi = fieldIndex(column);
    if (out.kind == Summary::None || fi < 0)
        return out;
    out.type = fieldType(column);
    if (paged()) {
        // Over every row, by the database.
        db::Query* q = dataSet();
        const QString& field = m_columns[static_cast<size_t>(column)].fieldName;
        // A sum, minimum or maximum has no use for the count; the 1 spares the database a request.
        out.count = out.kind == Summary::Count || out.kind == Summary::Average
            ? QString::fromLatin1(q->aggregateOver(QStringLiteral("count"), field).value_or("0")).toLongLong()
            : 1;
        const db::Cell v = q->aggregateOver(QString::fromLatin1(aggregateOf(out.kind)), field);
        if (out.kind == Summary::Sum || out.kind == Summary::Average) {
            // SQL gives null for a sum over no values; the footer shows 0.
            out.sum = v ? QString::fromLatin1(*v) : QStringLiteral("0");
            if (out.count > 0)
                out.average = out.sum.toDouble() / static_cast<double>(out.count);
        } else if (out.kind == Summary::Count) {
            out.count = v ? QString::fromLatin1(*v).toLongLong() : 0;
        } else if (v) {
            // out.best is a pointer and v is local, so the value is kept in a member. It holds
            // until the next minimum or maximum is asked for.
            m_best = v;
            out.best = &m_best;
        }
        return out;
    }
    ExactSum sum;
    const int rows = rowCount();
    // Goes through the view rows, so hidden rows do not count, while the new record and values
    // still being typed do.
    for (int r = 0; r < rows; ++r) {
        const db::Cell& v = cell(r, fi);
        // Nulls are left out of the count as well, as SQL aggregates do: the average of 4, null
        // and 2 is 3.
        if (!v)
            continue;
        ++out.count;
        if (out.kind == Summary::Sum || out.kind == Summary::Average) {
            if (db::isNumericType(out.type)) {
                sum.add(QByteArrayView(*v));
            } else {
                // A text column may hold numbers with a comma, such as "12,5". Text that is no
                // number adds 0 but still counts for the average.
                QString s = QString::fromUtf8(*v).trimmed();
                s.replace(u',', u'.');
                sum.add(QByteArrayView(decimalTextOf(s.toDouble()).toLatin1()));
            }
        } else if (out.kind == Summary::Min || out.kind == Summary::Max) {
            if (!out.best) {
                // Points at the cell in the data set, so the result has to be used before the data
                // changes.
                out.best = &v;
                continue;
            }
            bool less;
            if (db::isNumericType(out.type))
                less = v->toDouble() < (*out.best)->toDouble();
            else if (out.type == db::FieldType::String)
                less = QString::fromUtf8(*v).compare(QString::fromUtf8(**out.best), Qt::CaseInsensitive) < 0;
            else
                less = *v < **out.best; // ISO text orders dates and times
            // For the minimum a smaller value replaces the best, for the maximum one that is not
            // smaller. Among equals the minimum keeps the first and the maximum takes the last.
            if ((out.kind == Summary::Min) == less)
                out.best = &v;
        }
    }
    out.sum = sum.text();
    if (out.count > 0)
        out.average = sum.toDouble() / static_cast<double>(out.count);
    return out;
}

// The sum is handed out as text, so that it keeps all its digits. Without values an average,
// minimum or maximum is an invalid QVariant, while a count or sum is 0.
QVariant DataSetModel::summaryValue(int column) const
{
    const Totals t = totals(column);
    switch (t.kind) {
    case Summary::Count: return t.count;
    case Summary::Sum: return t.sum;
    case Summary::Average: return t.count == 0 ? QVariant() : QVariant(t.average);
    case Summary::Min:
    case Summary::Max: return t.best ? db::cellToVariant(*t.best, t.type) : QVariant();
    case Summary::None: break;
    }
    return {};
}

QString DataSetModel::summaryText(int column) const
{
    const Totals t = totals(column);
    if (t.kind == Summary::None)
        return {};
    const QString& fmt = m_columns[static_cast<size_t>(column)].footerFormat;
    // Expects a decimal text with a dot, the form that totals() and decimalTextOf give.
    auto number = [&](const QString& decimal) {
        return fmt.isEmpty() ? db::decimalTextToDisplay(decimal) : formatNumber(fmt, decimal);
    };
    switch (t.kind) {
    case Summary::Count: return number(QString::number(t.count));
    case Summary::Sum: return number(t.sum);
    case Summary::Average: return t.count == 0 ? QString() : number(decimalTextOf(t.average));
    case Summary::Min:
    case Summary::Max:
        if (!t.best)
            return {};
        if (db::isNumericType(t.type))
            return number(QString::fromLatin1(**t.best));
        // footerFormat is used for dates and numbers; other types show their plain text.
        if (!fmt.isEmpty() && (t.type == db::FieldType::Date || t.type == db::FieldType::DateTime))
            return formatDateTime(fmt, db::cellToVariant(*t.best, db::FieldType::DateTime).toDateTime());
        return db::cellDisplayText(*t.best, t.type);
    case Summary::None: break;
    }
    return {};
}

} // namespace grid
