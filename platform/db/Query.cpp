/*
 * Holds the rows of one SQL statement in memory, with a cursor on the current row and fields that
 * read and write whichever row that is. open() binds the parameters and takes one of three ways:
 * pages read on demand (m_pages is set from then on), a server cursor fetched in blocks, or the
 * whole result at once. Edits go to a separate buffer until post(), which writes to the database
 * immediately through updateObject or, with cachedUpdates, notes the change. applyUpdates() sends
 * the noted changes but leaves the notes standing; commitUpdates() clears them and cancelUpdates()
 * restores the old rows. Moving the cursor first posts an open edit, so event handlers and server
 * statements can run, and throw, inside navigation calls.
 */
#include "db/Query.h"
#include "db/QueryPrivate.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace db {

namespace {
// Lets the cell accessors return a reference even where no row or field stands behind it.
const Cell kNullCell;
const QString kPagedOnly = QStringLiteral("%1: rows are fetched on demand; they cannot be inserted or deleted");
} // namespace

// ---- Field ----------------------------------------------------------------------------------

const Cell& Field::cell() const
{
    // A field stores no value of its own, so a Field reference kept by a caller follows the cursor
    // and the edit state.
    return m_query->currentCell(m_index);
}

bool Field::isNull() const { return !cell().has_value(); }
QString Field::asString() const { return cellDisplayText(cell(), m_type); }
QString Field::rawText() const
{
    const Cell& c = cell();
    return c ? QString::fromUtf8(*c) : QString();
}
double Field::asFloat() const
{
    const Cell& c = cell();
    if (!c)
        return 0.0;
    // Text may carry a decimal comma: "3,5" becomes "3.5" and reads as 3.5. With a thousands point
    // as well, "1.234,5" turns into "1.234.5" and throws.
    if (m_type == FieldType::String) {
        QString s = QString::fromUtf8(*c).trimmed();
        s.replace(u',', u'.');
        bool ok = false;
        const double v = s.toDouble(&ok);
        if (!ok)
            throw Error(QStringLiteral("'%1' is not a valid floating point value").arg(QString::fromUtf8(*c)));
        return v;
    }
    return cellToVariant(c, m_type).toDouble();
}
qint64 Field::asInteger() const
{
    const Cell& c = cell();
    if (!c)
        return 0;
    // Fractions round to the nearest whole number, halves away from zero: "2.5" gives 3 and "-2.5"
    // gives -3.
    if (m_type == FieldType::Numeric || m_type == FieldType::Float)
        return static_cast<qint64>(std::llround(c->toDouble()));
    // The server's form of a whole number, read without building a text (streams test their
    // order column on every row).
    const qsizetype n = c->size();
    const char* p = c->constData();
    const bool negative = n > 0 && p[0] == '-';
    // Eighteen characters at most keep the sum below 10^18, inside a qint64, so the loop needs no
    // overflow test. An empty text, a lone "-" or one with a character that is no digit falls
    // through to the slower parse.
    if (n > qsizetype(negative) && n <= 18) {
        qint64 v = 0;
        qsizetype i = negative;
        for (; i < n && p[i] >= '0' && p[i] <= '9'; ++i)
            v = v * 10 + (p[i] - '0');
        if (i == n)
            return negative ? -v : v;
    }
    bool ok = false;
    const qint64 v = QString::fromUtf8(*c).trimmed().toLongLong(&ok);
    if (!ok)
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(QString::fromUtf8(*c)));
    return v;
}
QDateTime Field::asDateTime() const
{
    const Cell& c = cell();
    if (!c)
        return {};
    // A date gets midnight as its time, so asDate() can use this one path for dates and timestamps
    // alike.
    if (m_type == FieldType::Date)
        return QDateTime(parseDate(QString::fromLatin1(*c)), QTime(0, 0));
    return parseTimestamp(QString::fromUtf8(*c));
}
QDate Field::asDate() const { return asDateTime().date(); }
bool Field::asBoolean() const
{
    const Cell& c = cell();
    if (!c)
        return false;
    // The server writes a boolean as "t" or "f". Other types are true when their number is not
    // zero, so a String field whose text is no number throws here.
    if (m_type == FieldType::Boolean)
        return *c == "t";
    return asFloat() != 0.0;
}
QByteArray Field::asBytes() const
{
    const Cell& c = cell();
    return c ? *c : QByteArray();
}
QVariant Field::value() const { return cellToVariant(cell(), m_type); }

// Only Edit has a separate old row. A record being inserted has no old value and gives an invalid
// QVariant, which oldIsNull() reads as null; in the other states the current value is the old one.
QVariant Field::oldValue() const
{
    const DataSetState st = m_query->state();
    if (st == DataSetState::Insert)
        return {};
    if (st == DataSetState::Edit)
        return cellToVariant(m_query->m_oldBuffer[static_cast<size_t>(m_index)], m_type);
    return value();
}
bool Field::oldIsNull() const { return !oldValue().isValid(); }
QString Field::oldAsString() const
{
    const DataSetState st = m_query->state();
    if (st == DataSetState::Insert)
        return {};
    if (st == DataSetState::Edit)
        return cellDisplayText(m_query->m_oldBuffer[static_cast<size_t>(m_index)], m_type);
    return asString();
}

void Field::setValue(const QVariant& v)
{
    m_query->setFieldCell(*this, variantToCell(v, m_type));
}

// ---- Query ----------------------------------------------------------------------------------

Query::Query(Connection& conn, const QString& sql) : m_conn(&conn)
{
    // The connection must know its queries to be able to close them before its handle changes; the
    // destructor takes this one out again.
    m_conn->registerDataSet(this);
    if (!sql.isEmpty())
        setSql(sql);
}

Query::~Query()
{
    // close() is not called here, so beforeClose and afterClose do not run while the object is
    // being destroyed.
    if (m_conn) {
        dropAhead();
        if (m_pages) {
            closeHeld(m_conn, m_pages->held);
            dropKeys(m_conn, m_pages->keyed);
        }
        m_conn->unregisterDataSet(this);
    }
}

void Query::setSql(const QString& sql)
{
    close();
    m_sql = sql;
    m_parsed = parseSql(sql);
    // A parameter that the old text had too, compared without case, keeps its value. This lets
    // addSql() extend the text line by line after values have been set.
    std::vector<Param> next;
    next.reserve(m_parsed.names.size());
    for (const QString& name : m_parsed.names) {
        Param p(name);
        if (Param* old = findParam(name))
            p.setValue(old->value());
        next.push_back(std::move(p));
    }
    m_params = std::move(next);
}

void Query::addSql(const QString& line)
{
    setSql(m_sql.isEmpty() ? line : m_sql + u'\n' + line);
}

Param* Query::findParam(const QString& name)
{
    for (Param& p : m_params)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

Param& Query::paramByName(const QString& name)
{
    if (Param* p = findParam(name))
        return *p;
    throw Error(QStringLiteral("%1: Parameter '%2' not found").arg(objectName, name));
}

std::vector<Bound> Query::boundParams(const ParsedSql& parsed, const std::vector<Param>& values) const
{
    std::vector<Bound> out;
    out.reserve(parsed.names.size());
    // The values must follow the order of parsed.names, which is the order of the positional
    // markers. A name without a parameter gets an empty Bound rather than an error.
    for (const QString& name : parsed.names) {
        const auto it = std::find_if(values.begin(), values.end(), [&](const Param& p) {
            return p.name().compare(name, Qt::CaseInsensitive) == 0;
        });
        out.push_back(it == values.end() ? Bound{} : bindVariant(it->value()));
    }
    return out;
}

void Query::buildFields(const Result& r)
{
    // Field objects are reused by name when the query opens again, so pointers to them and the
    // handlers set on them survive; only position, type and flags are renewed.
    std::vector<std::unique_ptr<Field>> old = std::move(m_fields);
    m_fields.clear();
    m_fieldIndex.clear();
    auto take = [&](const QString& name) -> std::unique_ptr<Field> {
        // An entry already taken is left null and skipped, so two result columns of the same name
        // take two different old objects.
        for (auto& f : old)
            if (f && f->m_name.compare(name, Qt::CaseInsensitive) == 0)
                return std::move(f);
        return nullptr;
    };
    auto add = [&](const QString& name, FieldType type, Oid oid, bool calculated) {
        const int index = static_cast<int>(m_fields.size());
        std::unique_ptr<Field> f = take(name);
        if (f) {
            f->m_index = index;
            f->m_name = name;
            f->m_type = type;
            f->m_oid = oid;
            f->m_calculated = calculated;
            f->m_modified = false;
        } else {
            f.reset(new Field(this, index, name, type, oid, calculated));
        }
        const QString key = name.toLower();
        // With duplicate names the first column wins the lookup by name; the later ones are
        // reached by index.
        if (!m_fieldIndex.contains(key))
            m_fieldIndex.insert(key, index);
        m_fields.push_back(std::move(f));
    };
    for (int c = 0; c < r.columns(); ++c) {
        const Oid oid = PQftype(r.get(), c);
        add(QString::fromUtf8(PQfname(r.get(), c)), fieldTypeFromOid(oid), oid, false);
    }
    // Calculated fields come after the result's columns, so a result column's number is also its
    // field index. loadRowsInto() depends on that.
    for (const auto& [name, type] : m_calcDefs)
        add(name, type, 0, true);
    // Handlers of fields that are gone stay reachable by nobody; keep their objects until we die.
    for (auto& f : old)
        if (f) {
            // With index -1 the field reads as null, and setFieldCell() refuses to write to it.
            f->m_index = -1;
            m_retired.push_back(std::move(f));
        }
}

// The new field appears at the next open, when buildFields() reads the definitions.
void Query::addCalculatedField(const QString& name, FieldType type)
{
    m_calcDefs.emplace_back(name, type);
}

void Query::open()
{
    if (active())
        return;
    if (!m_conn)
        throw Error(QStringLiteral("%1: no database").arg(objectName));
    // Runs before the parameters are bound, so the handler can still set them.
    if (beforeOpen)
        beforeOpen(*this);
    const std::vector<Bound> values = boundParams(m_parsed, m_params);
    if (paged()) {
        openPaged(values);
    } else if (fetchRows > 0) {
        // The counter is shared by all queries of the process, so two cursors open in one session
        // do not get the same name.
        static qint64 cursors = 0;
        m_cursor = QStringLiteral("fiscal_cursor_%1").arg(++cursors);
        // PostgreSQL keeps a cursor without hold only until its transaction ends, so outside a
        // transaction there would be nothing left to fetch from.
        if (!holdCursor && !m_conn->inTransaction())
            throw Error(QStringLiteral("%1: a cursor without hold needs a transaction").arg(objectName));
        // The name and hold clause are filled in before the statement's text is appended, so a
        // "%1" inside that text is not taken for a place to fill.
        m_conn->execPositional(QStringLiteral("DECLARE %1 NO SCROLL CURSOR %2 FOR ")
                                       .arg(m_cursor, holdCursor ? QStringLiteral("WITH HOLD") : QStringLiteral("WITHOUT HOLD")) +
                                   m_parsed.text,
                               values);
        m_cursorDone = false;
        m_cursorHeld = holdCursor;
        m_blocks = 0;
        // The query is still inactive here, so a later close() would return at once and leave the
        // cursor open on the server; it is closed on the spot instead.
        try {
            fetchBlock();
        } catch (...) {
            closeCursor();
            throw;
        }
    } else {
        Result r = prepared ? m_conn->execPrepared(m_parsed.text, values) : m_conn->execPositional(m_parsed.text, values);
        // A select that finds nothing still reports PGRES_TUPLES_OK and opens an empty set; a
        // statement that yields no result set, such as a plain update, ends up here.
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
            throw Error(QStringLiteral("%1: the statement returned no rows to open").arg(objectName));
        buildFields(r);
        loadRows(r);
    }
    // m_info runs parallel to m_rows, index for index; post() and deleteRecord() insert and erase
    // in both.
    m_info.assign(m_rows.size(), RowInfo{});
    m_deleted.clear();
    m_state = DataSetState::Browse;
    // A paged query's first page once open: its calculated fields may ask for sums over the rows.
    if (m_pages) {
        // Undone by hand rather than by close(), which would run the close events for a query
        // whose afterOpen never ran.
        try {
            resetPages();
        } catch (...) {
            closeHeld(m_conn, m_pages->held);
            dropKeys(m_conn, m_pages->keyed);
            m_pages.reset();
            m_state = DataSetState::Inactive;
            throw;
        }
    }
    // An empty set has m_cur -1 with bof and eof both true; otherwise the first row is current and
    // only bof is true.
    m_cur = isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = isEmpty();
    m_recordModified = false;
    // Done before afterOpen, so its handler already finds the calculated values.
    if (!m_calcDefs.empty() && onCalcFields && !m_pages)
        for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
            calcRow(i);
    if (afterOpen)
        afterOpen(*this);
    scrolled();
}

void Query::loadRows(const Result& r) { loadRowsInto(r, m_rows); }

void Query::loadRowsInto(const Result& r, std::vector<Row>& out)
{
    // This reference hides the member of the same name: everything below fills the caller's
    // vector, whichever it is.
    std::vector<Row>& m_rows = out;
    PGresult* const res = r.get();
    const int rows = r.rows();
    const int cols = r.columns();
    const size_t width = m_fields.size();
    // One pass over the result for the lengths (-1: null, -2: bytea), one to copy: each text value
    // and its terminating NUL, which QByteArray's constData() promises, into one buffer.
    std::vector<int>& lengths = m_lengths;
    // Multiplied as size_t, since rows times columns of a large result can exceed an int.
    lengths.resize(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    std::vector<char> blob(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c)
        blob[static_cast<size_t>(c)] = m_fields[static_cast<size_t>(c)]->m_type == FieldType::Blob;
    qsizetype total = 0;
    qsizetype values = 0;
    int* len = lengths.data();
    for (int i = 0; i < rows; ++i)
        for (int c = 0; c < cols; ++c, ++len) {
            // The null test comes first because libpq reports length 0 for a null as well as for
            // an empty text.
            if (PQgetisnull(res, i, c)) {
                *len = -1;
            } else if (blob[static_cast<size_t>(c)]) {
                *len = -2;
            } else {
                *len = PQgetlength(res, i, c);
                // The extra byte is the NUL: texts of 3 and 0 bytes need 4 + 1 = 5. Blobs are not
                // counted, since unescaping gives each a buffer of its own.
                total += *len + 1;
                ++values;
            }
        }
    // Left uninitialized because the second pass writes exactly these bytes, each value followed
    // by its NUL.
    QByteArray block(total, Qt::Uninitialized);
    char* const base = block.data(); // while the block is not shared yet: no copy
    // The values share the block's buffer: one allocation per fetched block instead of one per
    // value, and one count of its references for all of them. The buffer lives as long as any
    // value of it does; changing a value copies it first.
    QByteArray::DataPointer& whole = block.data_ptr();
    // Each QByteArray made from the shared header below drops one reference when it goes but takes
    // none when it is made, so all are counted here in advance. Without this the buffer would be
    // freed while cells still point into it. With no text values the block may have no header to
    // count on.
    if (values > 0)
        whole.d_ptr()->ref_.fetchAndAddRelaxed(static_cast<int>(values));
    qsizetype used = 0;
    // The rows of the last block take the new values: their cells are not allocated again.
    if (m_rows.size() > static_cast<size_t>(rows))
        m_rows.resize(static_cast<size_t>(rows));
    m_rows.reserve(static_cast<size_t>(rows));
    len = lengths.data();
    for (int i = 0; i < rows; ++i) {
        if (static_cast<size_t>(i) == m_rows.size())
            m_rows.emplace_back();
        Row& row = m_rows[static_cast<size_t>(i)];
        // The width is that of the field list, so the calculated fields behind the result's
        // columns start as null.
        row.assign(width, std::nullopt);
        for (int c = 0; c < cols; ++c, ++len) {
            if (*len == -1)
                continue;
            if (*len == -2) {
                // PQunescapeBytea allocates its result, which has to be released with PQfreemem
                // once copied. The length is passed on because the bytes may contain zeros.
                size_t n = 0;
                unsigned char* bytes =
                    PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(res, i, c)), &n);
                row[static_cast<size_t>(c)] = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(n));
                PQfreemem(bytes);
            } else {
                std::memcpy(base + used, PQgetvalue(res, i, c), static_cast<size_t>(*len));
                base[used + *len] = '\0';
                // Wraps the slice in place without copying. Values "ab" and "c" lie at offsets 0
                // and 3 and leave `used` at 5.
                row[static_cast<size_t>(c)] = QByteArray(QByteArray::DataPointer(whole.d_ptr(), base + used, *len));
                used += *len + 1;
            }
        }
    }
    // A stream's blocks keep their size; the lengths of a whole result go with it.
    if (fetchRows <= 0 && !m_pages)
        std::vector<int>().swap(m_lengths);
}

// An open edit and changes still noted under cachedUpdates are dropped, so a caller who wants them
// must post and apply first. beforeClose still sees the rows, afterClose an empty set.
void Query::close()
{
    if (!active())
        return;
    if (beforeClose)
        beforeClose(*this);
    closeCursor();
    m_rows.clear();
    m_filteredRows.reset();
    if (m_pages) {
        closeHeld(m_conn, m_pages->held);
        dropKeys(m_conn, m_pages->keyed);
    }
    m_pages.reset();
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<int>().swap(m_lengths);
    m_info.clear();
    m_deleted.clear();
    m_editBuffer.clear();
    m_oldBuffer.clear();
    m_cur = -1;
    m_eof = m_bof = true;
    m_state = DataSetState::Inactive;
    if (afterClose)
        afterClose(*this);
    notify();
}

void Query::refresh()
{
    // The place is kept by number, not by key: on row 8, a reopened set of 5 rows ends on row 5,
    // and rows added or removed ahead of it put another record under the cursor.
    const int pos = recNo();
    close();
    open();
    if (pos > 0 && !isEmpty())
        setRecNo(std::min(pos, recordCount()));
}

// Runs the statement for its effect alone: rows, fields and state of this query stay as they are.
qint64 Query::execSql()
{
    if (!m_conn)
        throw Error(QStringLiteral("%1: no database").arg(objectName));
    const std::vector<Bound> values = boundParams(m_parsed, m_params);
    Result r = prepared ? m_conn->execPrepared(m_parsed.text, values) : m_conn->execPositional(m_parsed.text, values);
    m_rowsAffected = r.affectedRows();
    return m_rowsAffected;
}

void Query::checkBrowse(const char* what) const
{
    if (!active())
        throw Error(QStringLiteral("%1: Cannot perform this operation on a closed dataset (%2)")
                        .arg(objectName, QString::fromLatin1(what)));
}

void Query::scrolled()
{
    if (afterScroll)
        afterScroll(*this);
    notify();
}

void Query::notify()
{
    // Iterates over a copy, so a listener may add or remove listeners while it runs; one removed
    // during the round is still called in that round.
    for (auto& [id, l] : std::vector<std::pair<int, Listener>>(m_listeners))
        l(*this);
}

int Query::addListener(Listener l)
{
    // Record updaters draw from the same counter, so an id is unique across both lists.
    const int id = m_nextListener++;
    m_listeners.emplace_back(id, std::move(l));
    return id;
}

void Query::removeListener(int id)
{
    std::erase_if(m_listeners, [id](const auto& p) { return p.first == id; });
}

int Query::addRecordUpdater(std::function<void()> u)
{
    const int id = m_nextListener++;
    m_updaters.emplace_back(id, std::move(u));
    return id;
}

void Query::removeRecordUpdater(int id)
{
    std::erase_if(m_updaters, [id](const auto& p) { return p.first == id; });
}

// Lets the updaters set fields before the record is judged or written; post() and
// checkBrowseMode() both depend on it for entries that have not reached the buffer yet.
void Query::updateRecord()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    for (auto& [id, u] : std::vector<std::pair<int, std::function<void()>>>(m_updaters))
        u();
}

void Query::moveBy(int distance)
{
    checkBrowse("move");
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    // Counted after checkBrowseMode(), which may have posted a new record and so added a row.
    const int n = recordCount();
    if (n == 0) {
        m_bof = m_eof = true;
        scrolled();
        return;
    }
    // A step past an end stays on the edge row and raises the flag: with 5 rows and m_cur 4,
    // next() gives target 5, so eof is true while m_cur remains 4. A loop must therefore test eof,
    // not the position.
    const int target = m_cur + distance;
    m_bof = target < 0;
    m_eof = target >= n;
    m_cur = std::clamp(target, 0, n - 1);
    scrolled();
}

void Query::first()
{
    checkBrowse("first");
    // The server cursor is declared NO SCROLL, so after a second block the first row can no longer
    // be fetched.
    if (fetchRows > 0 && m_blocks > 1)
        throw Error(QStringLiteral("%1: a streaming query moves forward only").arg(objectName));
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    m_cur = isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = isEmpty();
    scrolled();
}

void Query::last()
{
    checkBrowse("last");
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    m_cur = recordCount() - 1;
    m_eof = true;
    m_bof = isEmpty();
    scrolled();
}

void Query::next()
{
    if (m_conn)
        m_conn->pollAhead();
    // On the last row at hand the step fetches a block instead of moving: with 100 rows, m_cur 99
    // meets 99 + 1 >= 100. The cursor then starts again at 0, so a row index holds only within its
    // block.
    if (fetchRows > 0 && m_state == DataSetState::Browse && !m_cursorDone && m_cur + 1 >= recordCount()) {
        if (beforeScroll)
            beforeScroll(*this);
        fetchBlock();
        m_info.assign(m_rows.size(), RowInfo{});
        m_bof = false;
        // An empty block is the end of the stream; unlike in moveBy(), no row stays current.
        m_eof = m_rows.empty();
        m_cur = m_rows.empty() ? -1 : 0;
        scrolled();
        return;
    }
    moveBy(1);
}
void Query::prior() { moveBy(-1); }

void Query::setRecNo(int recNo)
{
    checkBrowse("recno");
    // Counts from 1, while m_cur counts from 0. A number out of range is ignored, with no error
    // and no event.
    if (recNo < 1 || recNo > recordCount())
        return;
    checkBrowseMode();
    if (beforeScroll)
        beforeScroll(*this);
    m_cur = recNo - 1;
    m_bof = m_eof = false;
    scrolled();
}

bool Query::locate(const QString& fieldName, const QVariant& value)
{
    checkBrowse("locate");
    Field& f = fieldByName(fieldName);
    // Converted once to cell form so that rows can be compared as bytes. The same number can be
    // written in two ways, "1.5" and "1.50", so numeric fields are also compared as doubles.
    const Cell wanted = variantToCell(value, f.m_type);
    if (m_pages) {
        // A key is unique: a page at hand holding it is the answer. Else the database numbers the rows.
        const bool key = m_pages->keys.size() == 1 && m_pages->keys.front() == f.m_index;
        if (key)
            for (const auto& [page, rows] : m_pages->pages)
                for (size_t i = 0; i < rows.size(); ++i) {
                    if (rows[i].empty())
                        continue; // the place of a row gone
                    const Cell& c = rows[i][static_cast<size_t>(f.m_index)];
                    if (c == wanted || (c && wanted && isNumericType(f.m_type) && c->toDouble() == wanted->toDouble())) {
                        // Pages count from 0 and row numbers from 1: with 50 rows a page, index 3
                        // on page 2 is row 2 * 50 + 3 + 1 = 104.
                        setRecNo(page * pageRows + static_cast<int>(i) + 1);
                        return true;
                    }
                }
        // The statement sent below runs on the server, which knows nothing of calculated fields.
        if (f.m_calculated)
            return false;
        std::vector<Bound> values = m_pages->wholeValues;
        QString condition;
        // A null needs "is null", since "= null" matches no row in SQL. Another value is bound
        // behind the statement's own: after two of those it becomes $3.
        if (!wanted) {
            condition = QStringLiteral(" is null");
        } else {
            Bound b;
            b.type = f.m_oid;
            b.data = wanted;
            values.push_back(b);
            condition = QStringLiteral(" = $%1").arg(values.size());
        }
        if (!m_pages->keyed.isEmpty()) {
            // Numbered as the pages show the rows: the first one whose row is not gone.
            const QString sql = QStringLiteral("select k.n from %1 k where k.k in (select s.").arg(m_pages->keyed)
                                + quoteName(m_fields[static_cast<size_t>(m_pages->keys.front())]->m_name)
                                + QStringLiteral(" from (") + m_pages->whole.text + QStringLiteral("\n) s where ")
                                + quotedField(fieldName) + condition
                                + QStringLiteral(") order by k.n limit %1").arg(m_pages->gone.size() + 1);
            // At most gone.size() of the numbers can belong to rows that are gone, so a limit of
            // one more is enough to reach a row still shown, if there is one.
            Result r = m_conn->execPositional(sql, values);
            for (int i = 0; i < r.rows(); ++i)
                if (const int row = rowOfNumber(r.text(i, 0).toLongLong()); row >= 0) {
                    setRecNo(row + 1);
                    return true;
                }
            return false;
        }
        // The paged statement's own order moves into row_number(), so that n is the row's place as
        // shown. The text is split at the last " order by ", since inner queries may have one too:
        // the clause goes into over(), the part before it behind the column list.
        const QString ordered = pagedFrom(values, true, false, true);
        const int order = ordered.lastIndexOf(QStringLiteral(" order by "));
        const QString sql = QStringLiteral("select n from (select row_number() over (") + ordered.mid(order + 1)
                            + QStringLiteral(") as n, ") + quotedField(fieldName) + QStringLiteral(" as v ")
                            + ordered.left(order) + QStringLiteral(") x where x.v") + condition;
        Result r = m_conn->execPositional(sql + QStringLiteral(" order by n limit 1"), values);
        if (r.rows() == 0)
            return false;
        // row_number() starts at 1, as setRecNo() expects.
        setRecNo(r.text(0, 0).toInt());
        return true;
    }
    // Searches from the top whatever the current row, and the first match wins. In a streaming
    // query only the rows held at the moment are searched.
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Cell& c = m_rows[i][static_cast<size_t>(f.m_index)];
        bool same = c.has_value() == wanted.has_value() && (!c || *c == *wanted);
        if (!same && c && wanted && isNumericType(f.m_type))
            same = c->toDouble() == wanted->toDouble();
        if (same) {
            setRecNo(static_cast<int>(i) + 1);
            return true;
        }
    }
    return false;
}

Field& Query::field(int index)
{
    if (index < 0 || index >= fieldCount())
        throw Error(QStringLiteral("%1: Field index out of range").arg(objectName));
    return *m_fields[static_cast<size_t>(index)];
}

Field* Query::findField(const QString& name)
{
    const auto it = m_fieldIndex.constFind(name.toLower());
    return it == m_fieldIndex.constEnd() ? nullptr : m_fields[static_cast<size_t>(*it)].get();
}

Field& Query::fieldByName(const QString& name)
{
    if (Field* f = findField(name))
        return *f;
    throw Error(QStringLiteral("%1: Field '%2' not found").arg(objectName, name));
}

const Cell& Query::currentCell(int fieldIndex) const
{
    if (fieldIndex < 0)
        return kNullCell;
    // This test must come before the rows: a record being inserted has no row yet, and a row being
    // calculated has been moved into the buffer.
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert || m_state == DataSetState::CalcFields)
        return m_editBuffer[static_cast<size_t>(fieldIndex)];
    if (m_pages) {
        const Row& row = pagedRow(m_cur);
        // A row that is gone is an empty vector, hence the check against its size; its fields read
        // as null.
        return static_cast<size_t>(fieldIndex) < row.size() ? row[static_cast<size_t>(fieldIndex)] : kNullCell;
    }
    if (m_cur < 0 || m_cur >= static_cast<int>(m_rows.size()))
        return kNullCell;
    return m_rows[static_cast<size_t>(m_cur)][static_cast<size_t>(fieldIndex)];
}

// Reads a row without moving the cursor. It does not look at the edit buffer, so a row being
// edited shows its stored values until post().
const Cell& Query::cellAt(int row, int fieldIndex) const
{
    if (m_pages) {
        if (row < 0 || fieldIndex < 0 || fieldIndex >= fieldCount() || row >= recordCount())
            return kNullCell;
        const Row& r = pagedRow(row);
        return static_cast<size_t>(fieldIndex) < r.size() ? r[static_cast<size_t>(fieldIndex)] : kNullCell;
    }
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || fieldIndex < 0 || fieldIndex >= fieldCount())
        return kNullCell;
    return m_rows[static_cast<size_t>(row)][static_cast<size_t>(fieldIndex)];
}

// The caller makes sure that a row is current; m_cur is not checked here.
Query::Row& Query::currentRow() { return m_pages ? *pagedRowMutable(m_cur) : m_rows[static_cast<size_t>(m_cur)]; }
const Query::Row& Query::currentRowConst() const { return m_pages ? pagedRow(m_cur) : m_rows[static_cast<size_t>(m_cur)]; }

void Query::setFieldCell(Field& f, Cell c)
{
    if (f.m_index < 0)
        throw Error(QStringLiteral("%1: Field '%2' is no longer part of the dataset").arg(objectName, f.m_name));
    // A calculation may write outside Edit and Insert, and does so without validation, change
    // events or the modified mark, so that recalculating does not make a record look edited.
    const bool calc = m_state == DataSetState::CalcFields;
    if (!calc && m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw Error(QStringLiteral("%1: Dataset not in edit or insert mode").arg(objectName));
    // Runs before the buffer changes, so a handler that throws refuses the value and the old one
    // stays.
    if (f.onValidate && !calc)
        f.onValidate(f, cellToVariant(c, f.m_type));
    m_editBuffer[static_cast<size_t>(f.m_index)] = std::move(c);
    if (calc)
        return;
    if (f.isBlob())
        f.m_modified = true;
    // Set before onChange, so a handler that moves to another record finds this one marked and it
    // gets posted.
    m_recordModified = true;
    if (f.onChange)
        f.onChange(f);
    notify();
}

void Query::calcRow(int row)
{
    if (m_calcDefs.empty() || !onCalcFields)
        return;
    if (m_pages) {
        if (Row* r = pagedRowMutable(row))
            calcInto(*r, row);
        return;
    }
    calcInto(m_rows[static_cast<size_t>(row)], row);
}

void Query::calcInto(Row& target, int row)
{
    if (m_calcDefs.empty() || !onCalcFields)
        return;
    // A calculation can start in the middle of other work, so state, cursor and buffer are set
    // aside. The handler needs the CalcFields state for its writes to be accepted. While the row
    // is lent `target` is empty, so both ways out must give it back before the saved buffer
    // returns.
    const DataSetState saved = m_state;
    const int savedCur = m_cur;
    Row savedBuffer = std::move(m_editBuffer);
    // The row itself is lent to the handler, not copied: a row's copy touches every cell.
    m_editBuffer = std::move(target);
    m_cur = row;
    m_state = DataSetState::CalcFields;
    try {
        onCalcFields(*this);
    } catch (...) {
        target = std::move(m_editBuffer);
        m_state = saved;
        m_cur = savedCur;
        m_editBuffer = std::move(savedBuffer);
        throw;
    }
    target = std::move(m_editBuffer);
    m_state = saved;
    m_cur = savedCur;
    m_editBuffer = std::move(savedBuffer);
}

void Query::edit()
{
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    checkBrowse("edit");
    // Editing an empty set starts a new record; a paged query refuses that in insert().
    if (isEmpty()) {
        insert();
        return;
    }
    if (m_pages && currentRowConst().empty())
        throw Abort(); // the place of a row another session took away
    if (beforeEdit)
        beforeEdit(*this);
    // Copied after beforeEdit, so that changes its handler makes to the row are included. The
    // second copy stays as it is for oldValue() and the OLD_ parameters.
    m_editBuffer = currentRowConst();
    m_oldBuffer = m_editBuffer;
    for (auto& f : m_fields)
        f->m_modified = false;
    m_recordModified = false;
    m_state = DataSetState::Edit;
    if (afterEdit)
        afterEdit(*this);
    notify();
}

void Query::insert()
{
    checkBrowse("insert");
    if (m_pages)
        throw Error(kPagedOnly.arg(objectName));
    // An open edit is posted first; a new record in which nothing was entered is cancelled and a
    // fresh one begun.
    checkBrowseMode();
    if (beforeInsert)
        beforeInsert(*this);
    m_editBuffer.assign(m_fields.size(), std::nullopt);
    m_oldBuffer.assign(m_fields.size(), std::nullopt);
    for (auto& f : m_fields)
        f->m_modified = false;
    // A plain insert goes before the current row, an append behind the last. The position is only
    // remembered here; the row enters m_rows in post().
    m_insertPos = m_appending ? recordCount() : (m_cur < 0 ? 0 : m_cur);
    m_recordModified = false;
    m_state = DataSetState::Insert;
    if (onNewRecord)
        onNewRecord(*this);
    // The defaults of a new record are not the user's change.
    m_recordModified = false;
    if (afterInsert)
        afterInsert(*this);
    notify();
}

void Query::append()
{
    // The position is known before the listeners hear of the new record.
    m_appending = true;
    // The flag must fall on both ways out, or a later insert() would append too.
    try {
        insert();
    } catch (...) {
        m_appending = false;
        throw;
    }
    m_appending = false;
}

qint64 Query::applyOne(const QString& sql, const Row& newValues, const Row* oldValues)
{
    const ParsedSql parsed = parseSql(sql);
    std::vector<Bound> values;
    values.reserve(parsed.names.size());
    for (const QString& name : parsed.names) {
        // ":OLD_CODE" reads field CODE from the old row and ":CODE" from the new one; without
        // oldValues both read the new row.
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString fieldName = old ? name.mid(4) : name;
        Field* f = findField(fieldName);
        if (!f)
            throw Error(QStringLiteral("%1: Field '%2' not found").arg(objectName, fieldName));
        const Row& src = old && oldValues ? *oldValues : newValues;
        const Cell& c = src[static_cast<size_t>(f->m_index)];
        Bound b;
        // Type 0 lets the server infer the type, as a calculated field has no column type to name.
        b.type = f->m_calculated ? 0 : f->m_oid;
        b.data = c;
        // Blob cells hold raw bytes since loadRowsInto() unescaped them, so they are sent in
        // binary format; the others go as text.
        b.format = f->isBlob() ? 1 : 0;
        values.push_back(std::move(b));
    }
    return m_conn->execPositional(parsed.text, values).affectedRows();
}

void Query::post()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    // Before beforePost, so that its handler checks the final values. A handler that throws
    // refuses the record and leaves it open for editing.
    updateRecord();
    if (beforePost)
        beforePost(*this);
    // The database is written before the rows in memory change: when the server refuses, the
    // exception leaves state and buffers as they were, and the user can correct the record.
    const bool immediate = !cachedUpdates && updateObject;
    if (m_state == DataSetState::Edit) {
        if (immediate && !updateObject->modifySql.isEmpty())
            applyModify(updateObject->modifySql, m_editBuffer, m_oldBuffer);
        if (m_pages) {
            const Row before = currentRowConst();
            if (cachedUpdates) {
                // Only the first change to a row records `before`; later ones replace `now`. A
                // price edited from 10 to 12 and then to 15 is pending as 10 to 15.
                auto [it, fresh] = m_pages->pending.try_emplace(keyOf(before));
                if (fresh)
                    it->second.before = ownCopy(m_oldBuffer);
                it->second.now = ownCopy(m_editBuffer);
            }
            keepChange(before, m_editBuffer);
            currentRow() = std::move(m_editBuffer);
        } else {
            RowInfo& info = m_info[static_cast<size_t>(m_cur)];
            // Here too the original is kept from the first change. An Inserted row keeps its
            // status, because applyUpdates() has to insert it rather than modify it.
            if (cachedUpdates && info.status == UpdateStatus::Unmodified) {
                info.status = UpdateStatus::Modified;
                info.original = m_oldBuffer;
            }
            currentRow() = std::move(m_editBuffer);
        }
    } else {
        if (immediate && !updateObject->insertSql.isEmpty())
            applyOne(updateObject->insertSql, m_editBuffer, nullptr);
        const auto pos = static_cast<size_t>(std::clamp(m_insertPos, 0, recordCount()));
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(pos), std::move(m_editBuffer));
        RowInfo info;
        if (cachedUpdates)
            info.status = UpdateStatus::Inserted;
        // Must use the same index as m_rows, or the rows behind it would be read with their
        // neighbour's status.
        m_info.insert(m_info.begin() + static_cast<std::ptrdiff_t>(pos), std::move(info));
        m_cur = static_cast<int>(pos);
        m_eof = m_bof = false;
    }
    m_editBuffer.clear();
    m_oldBuffer.clear();
    m_state = DataSetState::Browse;
    // Before afterPost, so its handler sees calculated values that match the stored record.
    calcRow(m_cur);
    if (afterPost)
        afterPost(*this);
    notify();
}

// Settles the open record before the cursor leaves it. A new one is dropped if nothing was
// entered; defaults from onNewRecord do not count, since insert() clears the mark after them. An
// edit is posted even when no field changed.
void Query::checkBrowseMode()
{
    if (m_state == DataSetState::Insert) {
        updateRecord();
        if (!m_recordModified) {
            cancel();
            return;
        }
    }
    post();
}

void Query::cancel()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    if (beforeCancel)
        beforeCancel(*this);
    // The stored row was not touched while editing, so dropping the buffers undoes the edit.
    // Changes already posted under cachedUpdates are undone by cancelUpdates().
    m_editBuffer.clear();
    m_oldBuffer.clear();
    m_state = DataSetState::Browse;
    m_recordModified = false;
    for (auto& f : m_fields)
        f->m_modified = false;
    if (afterCancel)
        afterCancel(*this);
    notify();
}

void Query::deleteRecord()
{
    checkBrowse("delete");
    // A record being inserted is not in m_rows yet, so deleting it means cancelling it.
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_pages)
        throw Error(kPagedOnly.arg(objectName));
    if (m_rows.empty())
        throw Error(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(objectName));
    if (beforeDelete)
        beforeDelete(*this);
    if (m_state == DataSetState::Edit) {
        m_editBuffer.clear();
        m_state = DataSetState::Browse;
    }
    const auto pos = static_cast<size_t>(m_cur);
    RowInfo& info = m_info[pos];
    if (!cachedUpdates && updateObject && !updateObject->deleteSql.isEmpty())
        applyOne(updateObject->deleteSql, m_rows[pos], &m_rows[pos]);
    // A row inserted under cachedUpdates is unknown to the database and needs no delete there. A
    // modified one is noted with its original values, as those are what the database still holds.
    if (cachedUpdates && info.status != UpdateStatus::Inserted)
        m_deleted.push_back(info.status == UpdateStatus::Modified ? info.original : m_rows[pos]);
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(pos));
    m_info.erase(m_info.begin() + static_cast<std::ptrdiff_t>(pos));
    // The cursor now stands on the row that followed. Deleting index 4 of 5 rows brings it back to
    // 3; deleting the only row leaves -1.
    if (m_cur >= recordCount())
        m_cur = recordCount() - 1;
    m_eof = m_rows.empty();
    m_bof = m_rows.empty();
    if (afterDelete)
        afterDelete(*this);
    scrolled();
}

bool Query::updatesPending() const
{
    if (!m_deleted.empty())
        return true;
    // A new record counts as pending even before a field is set.
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return m_recordModified || m_state == DataSetState::Insert;
    if (m_pages)
        return !m_pages->pending.empty();
    return std::any_of(m_info.begin(), m_info.end(), [](const RowInfo& i) { return i.status != UpdateStatus::Unmodified; });
}

UpdateStatus Query::updateStatus() const
{
    // Changes to paged rows are kept by row key, not by position in m_info. Inserted cannot occur,
    // since insert() refuses paged queries.
    if (m_pages)
        return m_cur >= 0 && m_pages->pending.count(keyOf(currentRowConst())) ? UpdateStatus::Modified
                                                                               : UpdateStatus::Unmodified;
    if (m_cur < 0 || m_cur >= static_cast<int>(m_info.size()))
        return UpdateStatus::Unmodified;
    return m_info[static_cast<size_t>(m_cur)].status;
}

// Begins no transaction and clears no mark: if a statement fails midway the exception leaves every
// change noted, so the caller can roll back and try again.
void Query::applyUpdates()
{
    if (!active())
        return;
    post();
    if (!updateObject) {
        if (updatesPending())
            throw Error(QStringLiteral("%1: no update object to apply the changes").arg(objectName));
        return;
    }
    // Deletes first, so that a key deleted and entered again does not collide.
    for (const Row& old : m_deleted)
        applyOne(updateObject->deleteSql, old, &old);
    if (m_pages)
        for (const auto& [key, change] : m_pages->pending)
            applyModify(updateObject->modifySql, change.now, change.before);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const RowInfo& info = m_info[i];
        if (info.status == UpdateStatus::Modified)
            applyModify(updateObject->modifySql, m_rows[i], info.original);
        else if (info.status == UpdateStatus::Inserted)
            applyOne(updateObject->insertSql, m_rows[i], nullptr);
    }
}

void Query::commitUpdates()
{
    // Sends nothing to the server. It belongs after a successful applyUpdates(); called without
    // one, the changes would stay in memory and no longer be sent.
    m_deleted.clear();
    if (m_pages)
        m_pages->pending.clear();
    for (RowInfo& i : m_info) {
        i.status = UpdateStatus::Unmodified;
        i.original.clear();
    }
}

void Query::cancelUpdates()
{
    if (!active())
        return;
    cancel();
    if (m_pages) {
        // The rows changed go back to what they were before; the pages read again show that.
        for (const auto& [key, change] : m_pages->pending) {
            // The arguments are the reverse of those in post(), so the recorded change leads back
            // to the old row.
            keepChange(change.now, change.before);
            Q_UNUSED(key);
        }
        m_pages->pending.clear();
        resetPages();
        m_cur = isEmpty() ? -1 : std::min(std::max(m_cur, 0), recordCount() - 1);
        m_eof = m_bof = isEmpty();
        scrolled();
        return;
    }
    // Deleted rows return at the end, as their old places were not kept. With A unchanged, B
    // modified from B0, C inserted and D deleted, the result is A, B0, D.
    std::vector<Row> rows;
    std::vector<RowInfo> info;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_info[i].status == UpdateStatus::Inserted)
            continue;
        rows.push_back(m_info[i].status == UpdateStatus::Modified ? m_info[i].original : m_rows[i]);
        info.emplace_back();
    }
    for (Row& r : m_deleted) {
        rows.push_back(std::move(r));
        info.emplace_back();
    }
    m_deleted.clear();
    m_rows = std::move(rows);
    m_info = std::move(info);
    // The cursor keeps its index where that still exists and otherwise moves to the last row, or
    // to -1 when no row is left.
    m_cur = m_rows.empty() ? -1 : std::min(std::max(m_cur, 0), recordCount() - 1);
    m_eof = m_bof = m_rows.empty();
    scrolled();
}

} // namespace db
