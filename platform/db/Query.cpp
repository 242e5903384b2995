#include "db/Query.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <utility>

namespace db {

namespace {
const Cell kNullCell;
const QString kPagedOnly = QStringLiteral("%1: rows are fetched on demand; they cannot be inserted or deleted");

// A name of the program's own (a field of the statement) as an SQL identifier.
QString quoteName(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// A row whose cells own their bytes (those of a page share the page's buffer).
std::vector<Cell> ownCopy(const std::vector<Cell>& row)
{
    std::vector<Cell> out;
    out.reserve(row.size());
    for (const Cell& c : row)
        out.push_back(c ? Cell(QByteArray(c->constData(), c->size())) : Cell());
    return out;
}
} // namespace

// What a paged query holds of its rows: the pages read last, the key that ends each page read
// (so that the next one starts after it), the changes posted, by key, and what the database
// said of every row.
struct Query::Pages {
    static constexpr int kKept = 8;
    int count = -1; // rows under the filter; -1 not asked yet
    std::map<int, std::vector<Row>> pages;
    std::list<int> recent; // pages by last use, the latest first
    std::map<int, Row> lastKeys; // page -> the key cells of its last row
    QHash<QByteArray, std::vector<std::pair<int, Cell>>> changes;
    struct Pending {
        Row now;
        Row before;
    };
    std::map<QByteArray, Pending> pending; // cached updates not applied yet
    QHash<QString, Cell> aggregates;
    std::vector<Bound> values; // the statement's parameters at open
    ParsedSql whole;            // the form for reading every row (wholeSql, else the statement)
    std::vector<Bound> wholeValues;
    std::vector<int> keys;     // field indexes of keyFields
    bool anyRow = false;
    QString held;              // the server's cursor over the rows in their order (holdPages)
    QString keyed;             // the server's temporary table of the keys numbered in the order of a field
    QString keyArray;          // the type of an array of the key ("bigint[]")
};

namespace {
// Ends what a paged query holds on the server (`end`: "CLOSE " its cursor, "DROP TABLE IF EXISTS "
// its table of keys), unless a failed transaction or a lost connection stands in the way (the
// session's end takes it then).
void endHeld(Connection* conn, QString& name, const QString& end)
{
    if (name.isEmpty())
        return;
    const QString held = std::exchange(name, QString());
    try {
        const PGTransactionStatusType st = conn && conn->connected() ? PQtransactionStatus(conn->handle()) : PQTRANS_UNKNOWN;
        if (st != PQTRANS_INERROR && st != PQTRANS_UNKNOWN)
            conn->execOwn(end + held, {});
    } catch (...) {
    }
}
void closeHeld(Connection* conn, QString& name) { endHeld(conn, name, QStringLiteral("CLOSE ")); }
void dropKeys(Connection* conn, QString& name) { endHeld(conn, name, QStringLiteral("DROP TABLE IF EXISTS ")); }
} // namespace

// ---- Field ----------------------------------------------------------------------------------

const Cell& Field::cell() const
{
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
    if (m_type == FieldType::Numeric || m_type == FieldType::Float)
        return static_cast<qint64>(std::llround(c->toDouble()));
    // The server's form of a whole number, read without building a text (streams test their
    // order column on every row).
    const qsizetype n = c->size();
    const char* p = c->constData();
    const bool negative = n > 0 && p[0] == '-';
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
    m_conn->registerDataSet(this);
    if (!sql.isEmpty())
        setSql(sql);
}

Query::~Query()
{
    if (m_conn) {
        dropAhead();
        if (m_pages)
            closeHeld(m_conn, m_pages->held);
        m_conn->unregisterDataSet(this);
    }
}

void Query::setSql(const QString& sql)
{
    close();
    m_sql = sql;
    m_parsed = parseSql(sql);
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
    std::vector<std::unique_ptr<Field>> old = std::move(m_fields);
    m_fields.clear();
    m_fieldIndex.clear();
    auto take = [&](const QString& name) -> std::unique_ptr<Field> {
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
        if (!m_fieldIndex.contains(key))
            m_fieldIndex.insert(key, index);
        m_fields.push_back(std::move(f));
    };
    for (int c = 0; c < r.columns(); ++c) {
        const Oid oid = PQftype(r.get(), c);
        add(QString::fromUtf8(PQfname(r.get(), c)), fieldTypeFromOid(oid), oid, false);
    }
    for (const auto& [name, type] : m_calcDefs)
        add(name, type, 0, true);
    // Handlers of fields that are gone stay reachable by nobody; keep their objects until we die.
    for (auto& f : old)
        if (f) {
            f->m_index = -1;
            m_retired.push_back(std::move(f));
        }
}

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
    if (beforeOpen)
        beforeOpen(*this);
    const std::vector<Bound> values = boundParams(m_parsed, m_params);
    if (paged()) {
        openPaged(values);
    } else if (fetchRows > 0) {
        static qint64 cursors = 0;
        m_cursor = QStringLiteral("fiscal_cursor_%1").arg(++cursors);
        if (!holdCursor && !m_conn->inTransaction())
            throw Error(QStringLiteral("%1: a cursor without hold needs a transaction").arg(objectName));
        m_conn->execPositional(QStringLiteral("DECLARE %1 NO SCROLL CURSOR %2 FOR ")
                                       .arg(m_cursor, holdCursor ? QStringLiteral("WITH HOLD") : QStringLiteral("WITHOUT HOLD")) +
                                   m_parsed.text,
                               values);
        m_cursorDone = false;
        m_cursorHeld = holdCursor;
        m_blocks = 0;
        try {
            fetchBlock();
        } catch (...) {
            closeCursor();
            throw;
        }
    } else {
        Result r = prepared ? m_conn->execPrepared(m_parsed.text, values) : m_conn->execPositional(m_parsed.text, values);
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
            throw Error(QStringLiteral("%1: the statement returned no rows to open").arg(objectName));
        buildFields(r);
        loadRows(r);
    }
    m_info.assign(m_rows.size(), RowInfo{});
    m_deleted.clear();
    m_state = DataSetState::Browse;
    // A paged query's first page once open: its calculated fields may ask for sums over the rows.
    if (m_pages) {
        try {
            resetPages();
        } catch (...) {
            m_pages.reset();
            m_state = DataSetState::Inactive;
            throw;
        }
    }
    m_cur = isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = isEmpty();
    m_recordModified = false;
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
    std::vector<Row>& m_rows = out;
    PGresult* const res = r.get();
    const int rows = r.rows();
    const int cols = r.columns();
    const size_t width = m_fields.size();
    // One pass over the result for the lengths (-1: null, -2: bytea), one to copy: each text value
    // and its terminating NUL, which QByteArray's constData() promises, into one buffer.
    std::vector<int>& lengths = m_lengths;
    lengths.resize(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    std::vector<char> blob(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c)
        blob[static_cast<size_t>(c)] = m_fields[static_cast<size_t>(c)]->m_type == FieldType::Blob;
    qsizetype total = 0;
    qsizetype values = 0;
    int* len = lengths.data();
    for (int i = 0; i < rows; ++i)
        for (int c = 0; c < cols; ++c, ++len) {
            if (PQgetisnull(res, i, c)) {
                *len = -1;
            } else if (blob[static_cast<size_t>(c)]) {
                *len = -2;
            } else {
                *len = PQgetlength(res, i, c);
                total += *len + 1;
                ++values;
            }
        }
    QByteArray block(total, Qt::Uninitialized);
    char* const base = block.data(); // while the block is not shared yet: no copy
    // The values share the block's buffer: one allocation per fetched block instead of one per
    // value, and one count of its references for all of them. The buffer lives as long as any
    // value of it does; changing a value copies it first.
    QByteArray::DataPointer& whole = block.data_ptr();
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
        row.assign(width, std::nullopt);
        for (int c = 0; c < cols; ++c, ++len) {
            if (*len == -1)
                continue;
            if (*len == -2) {
                size_t n = 0;
                unsigned char* bytes =
                    PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(res, i, c)), &n);
                row[static_cast<size_t>(c)] = QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(n));
                PQfreemem(bytes);
            } else {
                std::memcpy(base + used, PQgetvalue(res, i, c), static_cast<size_t>(*len));
                base[used + *len] = '\0';
                row[static_cast<size_t>(c)] = QByteArray(QByteArray::DataPointer(whole.d_ptr(), base + used, *len));
                used += *len + 1;
            }
        }
    }
    // A stream's blocks keep their size; the lengths of a whole result go with it.
    if (fetchRows <= 0 && !m_pages)
        std::vector<int>().swap(m_lengths);
}

// ---- rows on demand ---------------------------------------------------------------------------

int Query::recordCount() const
{
    if (!m_pages)
        return static_cast<int>(m_rows.size());
    if (m_pages->count < 0 && m_conn && m_conn->waiting())
        return 0;
    if (m_pages->count < 0)
        const_cast<Query*>(this)->prepareAggregates({});
    return m_pages->count;
}

bool Query::isEmpty() const
{
    return m_pages ? !m_pages->anyRow : m_rows.empty();
}

QString Query::quotedField(const QString& name) const
{
    const auto it = m_fieldIndex.constFind(name.toLower());
    if (it == m_fieldIndex.constEnd() || m_fields[static_cast<size_t>(*it)]->m_calculated)
        throw Error(QStringLiteral("%1: Field '%2' not found").arg(objectName, name));
    return QStringLiteral("s.") + quoteName(m_fields[static_cast<size_t>(*it)]->m_name);
}

// "from (statement) s where ..." with the filter's values appended to `values`, and with
// withOrder the order of the rows.
QString Query::filterCondition(std::vector<Bound>& values, const QString& exceptField) const
{
    QStringList conditions;
    for (const ValueFilter& vf : m_valueFilters) {
        if (!exceptField.isEmpty() && vf.field.compare(exceptField, Qt::CaseInsensitive) == 0)
            continue;
        const QString form = vf.form.isEmpty() ? QStringLiteral("%1") : vf.form;
        if (!form.contains(QLatin1String("%1"))) {
            conditions << u'(' + form + u')';
            continue;
        }
        const QString column = form.arg(quotedField(vf.field));
        const Field& f = *m_fields[static_cast<size_t>(m_fieldIndex.value(vf.field.toLower()))];
        QStringList alternatives, list;
        for (const Cell& c : vf.cells) {
            if (!c) {
                alternatives << column + QStringLiteral(" is null");
                continue;
            }
            Bound b;
            b.type = vf.form.isEmpty() ? f.m_oid : 0; // a form's value takes the type the form gives it
            b.data = c;
            values.push_back(b);
            list << form.arg(QStringLiteral("$%1").arg(values.size()));
        }
        if (!list.isEmpty())
            alternatives << column + QStringLiteral(" in (") + list.join(u',') + u')';
        conditions << u'(' + alternatives.join(QStringLiteral(" or ")) + u')';
    }
    return conditions.join(QStringLiteral(" and "));
}

// "from (statement) s", with `filtered` narrowed to the filter's rows (its values appended to
// `values`), with `withOrder` in the order of the rows.
QString Query::pagedFrom(std::vector<Bound>& values, bool withOrder, bool filtered, bool whole) const
{
    QString sql = QStringLiteral("from (") + (whole ? m_pages->whole.text : m_parsed.text) + QStringLiteral("\n) s");
    const QString shown = filtered ? filterCondition(values) : QString();
    if (!shown.isEmpty())
        sql += QStringLiteral(" where ") + shown;
    if (withOrder)
        sql += orderBy(m_pages->keys);
    return sql;
}

// " order by" the order field, then the key, of the rows named "s".
QString Query::orderBy(const std::vector<int>& keys) const
{
    QStringList order;
    if (!m_orderField.isEmpty())
        order << quotedField(m_orderField) + (m_orderDesc ? QStringLiteral(" desc nulls last") : QStringLiteral(" nulls first"));
    for (int k : keys)
        order << QStringLiteral("s.") + quoteName(m_fields[static_cast<size_t>(k)]->m_name);
    return QStringLiteral(" order by ") + order.join(QStringLiteral(", "));
}

std::vector<int> Query::filteredRows() const
{
    std::vector<int> out;
    if (!m_pages || m_valueFilters.empty())
        return out;
    if (m_filteredRows)
        return *m_filteredRows;
    std::vector<Bound> values = m_pages->wholeValues;
    QString sql;
    if (!m_pages->keyed.isEmpty()) {
        // The numbers the pages read by: those of the table of the keys.
        const QString key = QStringLiteral("s.") + quoteName(m_fields[static_cast<size_t>(m_pages->keys.front())]->m_name);
        const QString shown = filterCondition(values);
        sql = QStringLiteral("select k.n - 1 from ") + m_pages->keyed + QStringLiteral(" k where k.k in (select ") + key
              + QStringLiteral(" from (") + m_pages->whole.text + QStringLiteral("\n) s where ") + shown
              + QStringLiteral(") order by k.n");
    } else {
        const QString ordered = pagedFrom(values, true, false, true);
        const int order = ordered.lastIndexOf(QStringLiteral(" order by "));
        const QString shown = filterCondition(values);
        sql = QStringLiteral("select n - 1 from (select row_number() over (") + ordered.mid(order + 1)
              + QStringLiteral(") as n, s.* ") + ordered.left(order) + QStringLiteral(") s where ") + shown
              + QStringLiteral(" order by n");
    }
    Result r = m_conn->execPositional(sql, values);
    out.reserve(static_cast<size_t>(r.rows()));
    for (int i = 0; i < r.rows(); ++i)
        out.push_back(QByteArray(PQgetvalue(r.get(), i, 0)).toInt());
    m_filteredRows = out;
    return out;
}

QByteArray Query::keyOf(const Row& row) const
{
    QByteArray key;
    for (int k : m_pages->keys) {
        const Cell& c = row[static_cast<size_t>(k)];
        key += c ? *c : QByteArray("\x01null");
        key += '\0';
    }
    return key;
}

void Query::openPaged(const std::vector<Bound>& values)
{
    if (fetchRows > 0)
        throw Error(QStringLiteral("%1: a query streams or pages, not both").arg(objectName));
    // Another statement or other values: the rows narrowed belong to the old ones.
    if (filtersOutlived()) {
        m_valueFilters.clear();
        m_filteredSql = m_sql;
        m_filteredParams.clear();
        for (const Param& p : m_params)
            m_filteredParams << p.value();
    }
    m_pages = std::make_unique<Pages>();
    m_pages->values = values;
    const bool whole = !m_wholeSql.isEmpty() && m_wholeFor == m_sql;
    m_pages->whole = whole ? parseSql(m_wholeSql) : m_parsed;
    m_pages->wholeValues = whole ? boundParams(m_pages->whole, m_params) : values;
    m_rows.clear();
    // The fields first, to find the key and the order in them (announceOpen may have read them
    // for these very values a moment ago).
    if (std::exchange(m_fieldsReadFor, QString()) != openingKey() || m_fields.empty()) {
        Result r = fieldsOnly(values);
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
            throw Error(QStringLiteral("%1: the statement returned no rows to open").arg(objectName));
        buildFields(r);
    }
    for (const QString& k : keyFields) {
        const auto it = m_fieldIndex.constFind(k.toLower());
        if (it == m_fieldIndex.constEnd())
            throw Error(QStringLiteral("%1: Field '%2' not found").arg(objectName, k));
        m_pages->keys.push_back(*it);
    }
    // Filters and an order of a field the statement no longer has go.
    std::erase_if(m_valueFilters, [this](const ValueFilter& f) { return !m_fieldIndex.contains(f.field.toLower()); });
    if (!m_orderField.isEmpty() && !m_fieldIndex.contains(m_orderField.toLower()))
        m_orderField.clear();
}

void Query::reread(bool keepSums)
{
    const int count = m_pages ? m_pages->count : -1;
    auto sums = m_pages ? m_pages->aggregates : decltype(m_pages->aggregates)();
    resetPages();
    if (keepSums && m_pages) {
        if (m_pages->count < 0)
            m_pages->count = count;
        if (m_pages->aggregates.isEmpty())
            m_pages->aggregates = std::move(sums);
    }
    m_cur = isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = isEmpty();
    scrolled();
}

// The statement's fields without its rows (it costs the statement's planning).
Result Query::fieldsOnly(const std::vector<Bound>& values) const
{
    return m_conn->execPositional(QStringLiteral("select * from (") + m_parsed.text + QStringLiteral("\n) s limit 0"), values);
}

void Query::resetPages(bool keepOrder)
{
    if (!keepOrder)
        m_filteredRows.reset();
    if (!m_pages)
        return;
    m_pages->pages.clear();
    m_pages->recent.clear();
    m_pages->lastKeys.clear();
    m_pages->count = -1;
    m_pages->aggregates.clear();
    closeHeld(m_conn, m_pages->held);
    if (!keepOrder || m_pages->keyed.isEmpty() || !keysHeld()) {
        dropKeys(m_conn, m_pages->keyed);
        if (keysHeld())
            declareKeys();
    }
    if (holdPages && !m_conn->inTransaction()) {
        // Declared outside a transaction, the rows are computed and stored here, once; the
        // count comes with them.
        static qint64 cursors = 0;
        const QString name = QStringLiteral("fiscal_pages_%1").arg(++cursors);
        std::vector<Bound> values = m_pages->values;
        const QString rows = QStringLiteral("select * ") + pagedFrom(values, true, false);
        m_conn->execPositional(QStringLiteral("DECLARE %1 SCROLL CURSOR WITH HOLD FOR ").arg(name) + rows, values);
        m_pages->held = name;
        m_pages->count = static_cast<int>(m_conn->execPositional(QStringLiteral("MOVE FORWARD ALL FROM ") + name, {}).affectedRows());
    }
    // Whether there is any row is known from the first page, without counting them.
    const int cur = std::exchange(m_cur, -1);
    loadPage(0);
    m_cur = cur;
    m_pages->anyRow = !m_pages->pages[0].empty();
}

// Of a paged query ordered by a field: every page by offset would sort the whole statement
// again, so the keys are sorted once, narrow, from its whole form, numbered and kept by the
// server in a table of the session (made by a statement that parallel workers share, where a
// cursor's would run alone); a page takes its keys from there by their numbers and reads its
// rows by them, and the filter numbers its rows from there. Inside a transaction, whose end in
// failure would take the table, the pages are read as without.
bool Query::keysHeld() const
{
    return !holdPages && !m_orderField.isEmpty() && keyFields.size() == 1 && m_conn && !m_conn->inTransaction();
}

void Query::declareKeys()
{
    Pages& p = *m_pages;
    const Field& key = *m_fields[static_cast<size_t>(p.keys.front())];
    if (p.keyArray.isEmpty()) {
        Bound oid;
        oid.data = QByteArray::number(key.m_oid);
        Result t = m_conn->execPositional(
            QStringLiteral("select format_type(typarray, null) from pg_type where oid = $1::oid and typarray <> 0"), {oid});
        p.keyArray = t.rows() == 1 ? t.text(0, 0) : QStringLiteral("-");
    }
    if (p.keyArray == QLatin1String("-"))
        return;
    static qint64 tables = 0;
    const QString name = QStringLiteral("pg_temp.fiscal_keys_%1").arg(++tables);
    std::vector<Bound> values = p.wholeValues;
    const QString keys = QStringLiteral("select row_number() over (") + orderBy(p.keys).mid(1) + QStringLiteral(") as n, s.")
                         + quoteName(key.m_name) + QStringLiteral(" as k from (") + p.whole.text + QStringLiteral("\n) s");
    try {
        const Result made = m_conn->execOwn(QStringLiteral("CREATE TEMPORARY TABLE %1 AS ").arg(name) + keys, values);
        p.keyed = name;
        // The rows the pages can show are those numbered: their count is the table's, whatever
        // was counted before.
        p.count = static_cast<int>(made.affectedRows());
        m_conn->execOwn(QStringLiteral("CREATE INDEX ON %1 (n)").arg(name), {});
    } catch (const Cancelled&) {
        dropKeys(m_conn, p.keyed);
        throw;
    } catch (const Error&) {
        // A session that may not make tables (a read-only one): the pages are read as without.
        dropKeys(m_conn, p.keyed);
    }
}

// The rows of a page whose keys come from the table of the keys, in its order.
Result Query::pageByKeys(int page) const
{
    const Pages& p = *m_pages;
    const qint64 first = static_cast<qint64>(page) * pageRows;
    Result k = m_conn->execPositional(QStringLiteral("select k from %1 where n > %2 and n <= %3 order by n")
                                          .arg(p.keyed).arg(first).arg(first + pageRows),
                                      {});
    QByteArray list = "{";
    for (int i = 0; i < k.rows(); ++i) {
        QByteArray v(PQgetvalue(k.get(), i, 0));
        v.replace('\\', "\\\\").replace('"', "\\\"");
        list += (i ? ",\"" : "\"") + v + '"';
    }
    list += '}';
    std::vector<Bound> values = p.values;
    Bound b;
    b.data = list;
    values.push_back(b);
    const QString array = QStringLiteral("$%1::%2").arg(values.size()).arg(p.keyArray);
    const QString key = QStringLiteral("s.") + quoteName(m_fields[static_cast<size_t>(p.keys.front())]->m_name);
    return m_conn->execPositional(QStringLiteral("select * from (") + m_parsed.text + QStringLiteral("\n) s where ") + key
                                      + QStringLiteral(" = any(") + array + QStringLiteral(") order by array_position(")
                                      + array + QStringLiteral(", ") + key + u')',
                                  values);
}

// The statement of a page of the rows: after the last key of a page read before (in key order,
// no row before it is read again), else by its offset.
QString Query::pageStatement(int page, const Pages& p, std::vector<Bound>& values) const
{
    values = p.values;
    QString sql = QStringLiteral("select * ") + pagedFrom(values, false, false);
    // After the last key of a page read before, in key order: no row before it read again.
    qint64 offset = static_cast<qint64>(page) * pageRows;
    auto known = p.lastKeys.lower_bound(page);
    if (m_orderField.isEmpty() && known != p.lastKeys.begin() && page > 0) {
        --known;
        QStringList keys, marks;
        for (size_t i = 0; i < p.keys.size(); ++i) {
            const Field& f = *m_fields[static_cast<size_t>(p.keys[i])];
            Bound b;
            b.type = f.m_oid;
            b.data = known->second[i];
            values.push_back(b);
            keys << QStringLiteral("s.") + quoteName(f.m_name);
            marks << QStringLiteral("$%1").arg(values.size());
        }
        sql = QStringLiteral("select * from (") + sql + QStringLiteral(") s where (") + keys.join(u',')
              + QStringLiteral(") > (") + marks.join(u',') + u')';
        offset = static_cast<qint64>(page - known->first - 1) * pageRows;
    } else {
        sql = QStringLiteral("select * from (") + sql + QStringLiteral(") s");
    }
    sql += orderBy(p.keys) + QStringLiteral(" limit %1").arg(pageRows);
    if (offset > 0)
        sql += QStringLiteral(" offset %1").arg(offset);
    return sql;
}

void Query::loadPage(int page) const
{
    Pages& p = *m_pages;
    Result r;
    if (!p.held.isEmpty()) {
        try {
            m_conn->execPositional(QStringLiteral("MOVE ABSOLUTE %1 FROM %2").arg(static_cast<qint64>(page) * pageRows).arg(p.held), {});
            r = m_conn->execPositional(QStringLiteral("FETCH FORWARD %1 FROM %2").arg(pageRows).arg(p.held), {});
        } catch (const Error&) {
            // Gone with a transaction that failed: the pages are read as without from now on.
            p.held.clear();
            if (m_conn->inTransaction())
                throw;
        }
    }
    if (!p.keyed.isEmpty()) {
        try {
            r = pageByKeys(page);
        } catch (const Error&) {
            p.keyed.clear();
            if (m_conn->inTransaction())
                throw;
        }
    }
    if (p.held.isEmpty() && p.keyed.isEmpty()) {
        std::vector<Bound> values;
        const QString sql = pageStatement(page, p, values);
        r = m_conn->execPositional(sql, values);
    }
    std::vector<Row> rows;
    const_cast<Query*>(this)->loadRowsInto(r, rows);
    for (Row& row : rows) {
        if (!p.changes.isEmpty())
            const_cast<Query*>(this)->showKeptChange(row);
        const_cast<Query*>(this)->calcInto(row, page * pageRows);
    }
    if (!rows.empty()) {
        // In bytes of their own: kept after the page goes, a cell of it would hold the whole page.
        Row key;
        for (int k : p.keys)
            key.push_back(rows.back()[static_cast<size_t>(k)]);
        p.lastKeys[page] = ownCopy(key);
    }
    if (static_cast<int>(rows.size()) < pageRows && (p.count < 0 || !rows.empty()))
        p.count = page * pageRows + static_cast<int>(rows.size());
    p.pages[page] = std::move(rows);
    p.recent.remove(page);
    p.recent.push_front(page);
    // The current record's page and the one just read stay.
    const int current = m_cur >= 0 ? m_cur / pageRows : -1;
    for (auto it = std::prev(p.recent.end()); static_cast<int>(p.recent.size()) > Pages::kKept;) {
        auto before = it == p.recent.begin() ? it : std::prev(it);
        if (*it != current && *it != page) {
            p.pages.erase(*it);
            p.recent.erase(it);
        }
        if (it == before)
            break;
        it = before;
    }
}

const Query::Row& Query::pagedRow(int row) const
{
    static const Row kNoRow;
    if (row < 0)
        return kNoRow;
    const int page = row / pageRows;
    auto it = m_pages->pages.find(page);
    if (it == m_pages->pages.end()) {
        // A long statement runs (Connection::execWaiting): the screen shows what is at hand.
        if (m_conn && m_conn->waiting())
            return kNoRow;
        loadPage(page);
        it = m_pages->pages.find(page);
    } else if (m_pages->recent.front() != page) {
        m_pages->recent.remove(page);
        m_pages->recent.push_front(page);
    }
    const size_t i = static_cast<size_t>(row % pageRows);
    return i < it->second.size() ? it->second[i] : kNoRow;
}

Query::Row* Query::pagedRowMutable(int row)
{
    pagedRow(row);
    auto it = m_pages->pages.find(row / pageRows);
    const size_t i = static_cast<size_t>(row % pageRows);
    return it != m_pages->pages.end() && i < it->second.size() ? &it->second[i] : nullptr;
}

void Query::keepChange(const Row& before, const Row& after)
{
    std::vector<std::pair<int, Cell>>* kept = nullptr;
    for (size_t i = 0; i < after.size(); ++i) {
        // A calculated field is computed again for every row read.
        if ((i < before.size() && before[i] == after[i]) || m_fields[i]->m_calculated)
            continue;
        // Only the sums of a field that changed are read again.
        const QString suffix = u':' + m_fields[i]->m_name.toLower();
        for (auto a = m_pages->aggregates.begin(); a != m_pages->aggregates.end();)
            a = a.key().endsWith(suffix) ? m_pages->aggregates.erase(a) : std::next(a);
        // A copy of its own: a cell of a page shares the whole page's buffer.
        const Cell cell = after[i] ? Cell(QByteArray(after[i]->constData(), after[i]->size())) : Cell();
        if (!kept)
            kept = &m_pages->changes[keyOf(before)];
        auto it = std::find_if(kept->begin(), kept->end(), [i](const auto& c) { return c.first == static_cast<int>(i); });
        if (it != kept->end())
            it->second = cell;
        else
            kept->emplace_back(static_cast<int>(i), cell);
    }
}

void Query::showKeptChange(Row& row)
{
    const QByteArray key = keyOf(row);
    const auto it = m_pages->changes.find(key);
    if (it == m_pages->changes.end())
        return;
    // Once the database gives back what was posted (the change written and read again), the row
    // needs nothing kept: what a clerk posts stays in the client only until then.
    bool shown = !m_pages->pending.count(key);
    for (const auto& [index, cell] : *it) {
        shown = shown && row[static_cast<size_t>(index)] == cell;
        row[static_cast<size_t>(index)] = cell;
    }
    if (shown)
        m_pages->changes.erase(it);
}


void Query::streamShownRows(int blockRows, const std::function<bool()>& wait,
                            const std::function<void(const std::vector<Cell>&)>& each)
{
    checkBrowse("stream");
    if (!m_pages) {
        for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
            each(m_cur == i && editing(this) ? m_editBuffer : m_rows[static_cast<size_t>(i)]);
        return;
    }
    std::vector<Bound> values;
    QStringList columns;
    for (const auto& f : m_fields)
        if (!f->m_calculated)
            columns << QStringLiteral("s.") + quoteName(f->m_name);
    const QString rows = QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from (")
                         + shownRowsSql(values) + QStringLiteral("\n) s") + orderBy(m_pages->keys);
    static qint64 cursors = 0;
    const QString name = QStringLiteral("fiscal_stream_%1").arg(++cursors);
    // The cursor computes its rows as they are fetched, inside a transaction: its own, or a
    // savepoint of the caller's that a failure or a cancel rolls back to alone.
    const bool own = !m_conn->inTransaction();
    m_conn->execPositional(own ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT ") + name, {});
    const QByteArray editedKey = m_state == DataSetState::Edit ? keyOf(m_editBuffer) : QByteArray();
    try {
        m_conn->execPositionalWaiting(QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR ").arg(name) + rows, values, wait);
        const QString fetch = QStringLiteral("FETCH FORWARD %1 FROM %2").arg(blockRows).arg(name);
        std::vector<Row> block;
        int number = 0;
        bool sent = false;
        for (bool more = true; more;) {
            const Result r = sent ? m_conn->receiveWaiting(fetch, wait) : m_conn->execPositionalWaiting(fetch, {}, wait);
            more = r.rows() == blockRows;
            // The next block is computed by the server while this one is taken; not before the
            // first rows are (their calculated fields may read the database once).
            sent = more && number > 0;
            if (sent)
                m_conn->sendPositional(fetch, {});
            loadRowsInto(r, block);
            for (Row& row : block) {
                if (sent && (number & 63) == 0)
                    m_conn->takeInSent();
                const QByteArray key = keyOf(row);
                if (!editedKey.isEmpty() && key == editedKey) {
                    each(m_editBuffer);
                    ++number;
                    continue;
                }
                if (!m_pages->changes.isEmpty())
                    showKeptChange(row);
                calcInto(row, number++);
                each(row);
            }
        }
        m_conn->execPositional(QStringLiteral("CLOSE ") + name, {});
        m_conn->execPositional(own ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE SAVEPOINT ") + name, {});
    } catch (...) {
        m_conn->abandonSent();
        try {
            if (own)
                m_conn->execPositional(QStringLiteral("ROLLBACK"), {});
            else {
                m_conn->execPositional(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name, {});
                m_conn->execPositional(QStringLiteral("RELEASE SAVEPOINT ") + name, {});
            }
        } catch (...) {
        }
        throw;
    }
}

bool Query::rowAtHand(int row) const
{
    if (!m_pages)
        return true;
    return row >= 0 && m_pages->pages.count(row / pageRows) > 0;
}

QString Query::shownRowsSql(std::vector<Bound>& values) const
{
    const bool whole = !m_wholeSql.isEmpty() && m_wholeFor == m_sql;
    const ParsedSql form = parseSql(whole ? m_wholeSql : m_sql, static_cast<int>(values.size()) + 1);
    const std::vector<Bound> own = boundParams(form, m_params);
    values.insert(values.end(), own.begin(), own.end());
    QString sql = QStringLiteral("select * from (") + form.text + QStringLiteral("\n) s");
    const QString shown = m_pages ? filterCondition(values) : QString();
    if (!shown.isEmpty())
        sql += QStringLiteral(" where ") + shown;
    return sql;
}

int Query::positionOfKey(const Row& key) const
{
    if (!m_pages->keyed.isEmpty() && key.size() == 1 && key[0]) {
        // Where the pages put it: its number in the table of the keys.
        Bound b;
        b.type = m_fields[static_cast<size_t>(m_pages->keys.front())]->m_oid;
        b.data = key[0];
        Result r = m_conn->execPositional(QStringLiteral("select n from %1 where k = $1 limit 1").arg(m_pages->keyed), {b});
        return r.rows() == 0 ? -1 : r.text(0, 0).toInt() - 1;
    }
    std::vector<Bound> values = m_pages->wholeValues;
    const QString ordered = pagedFrom(values, true, false, true);
    const qsizetype order = ordered.lastIndexOf(QStringLiteral(" order by "));
    QStringList keys, marks;
    for (size_t i = 0; i < m_pages->keys.size(); ++i) {
        const Field& f = *m_fields[static_cast<size_t>(m_pages->keys[i])];
        if (!key[i])
            return -1;
        Bound b;
        b.type = f.m_oid;
        b.data = key[i];
        values.push_back(b);
        keys << QStringLiteral("x.") + quoteName(f.m_name);
        marks << QStringLiteral("$%1").arg(values.size());
    }
    const QString sql = QStringLiteral("select n from (select row_number() over (") + ordered.mid(order + 1)
                        + QStringLiteral(") as n, s.* ") + ordered.left(order) + QStringLiteral(") x where (")
                        + keys.join(u',') + QStringLiteral(") = (") + marks.join(u',') + QStringLiteral(") limit 1");
    Result r = m_conn->execPositional(sql, values);
    return r.rows() == 0 ? -1 : r.text(0, 0).toInt() - 1;
}

void Query::rowsChangedInDatabase(const QStringList& changedFields)
{
    if (!active())
        return;
    if (!m_pages) {
        refresh();
        return;
    }
    checkBrowseMode();
    Row key;
    if (m_cur >= 0) {
        const Row& row = pagedRow(m_cur);
        for (int k : m_pages->keys)
            key.push_back(static_cast<size_t>(k) < row.size() ? ownCopy({row[static_cast<size_t>(k)]}).front() : Cell());
    }
    const QStringList sums = m_pages->aggregates.keys();
    // What the database holds now, with the cached changes not applied yet over it.
    m_pages->changes.clear();
    for (const auto& [k, change] : m_pages->pending)
        keepChange(change.before, change.now);
    bool keepOrder = !changedFields.isEmpty();
    for (const QString& f : changedFields) {
        keepOrder = keepOrder && f.compare(m_orderField, Qt::CaseInsensitive) != 0;
        for (const ValueFilter& vf : m_valueFilters)
            keepOrder = keepOrder && f.compare(vf.field, Qt::CaseInsensitive) != 0;
    }
    resetPages(keepOrder);
    prepareAggregates(sums);
    const int n = recordCount();
    int at = -1;
    if (!key.empty() && n > 0) {
        // Still where it was (a change that moved no row), else numbered by the database.
        const Row& there = pagedRow(std::min(m_cur, n - 1));
        bool same = !there.empty();
        for (size_t i = 0; same && i < m_pages->keys.size(); ++i)
            same = there[static_cast<size_t>(m_pages->keys[i])] == key[i];
        at = same ? std::min(m_cur, n - 1) : positionOfKey(key);
    }
    m_cur = n == 0 ? -1 : (at >= 0 ? at : std::clamp(m_cur, 0, n - 1));
    m_bof = m_eof = n == 0;
    ++m_changesInDatabase;
    scrolled();
}

void Query::setOrder(const QString& fieldName, bool descending)
{
    if (m_orderField.compare(fieldName, Qt::CaseInsensitive) == 0 && m_orderDesc == descending)
        return;
    if (active() && m_pages)
        checkBrowseMode();
    m_orderField = fieldName;
    m_orderDesc = descending;
    if (active() && m_pages)
        reread(true); // another order of the same rows: their count and sums stand
}

void Query::setFilterValues(const QString& fieldName, const std::vector<Cell>& values, const QString& form)
{
    if (active() && m_pages)
        checkBrowseMode();
    auto it = std::find_if(m_valueFilters.begin(), m_valueFilters.end(),
                           [&](const ValueFilter& f) { return f.field.compare(fieldName, Qt::CaseInsensitive) == 0; });
    if (values.empty()) {
        if (it == m_valueFilters.end())
            return;
        m_valueFilters.erase(it);
    } else if (it != m_valueFilters.end()) {
        it->cells = values;
        it->form = form;
    } else {
        m_valueFilters.push_back({fieldName, values, form});
    }
    // The rows stay; the sums are of those the filter lets through (filteredRows).
    m_filteredRows.reset();
    if (m_pages)
        m_pages->aggregates.clear();
}

void Query::clearFilterValues()
{
    if (m_valueFilters.empty())
        return;
    const QString field = m_valueFilters.front().field;
    m_valueFilters.erase(m_valueFilters.begin() + 1, m_valueFilters.end());
    setFilterValues(field, {});
}

Cell Query::aggregateOver(const QString& function, const QString& fieldName)
{
    const QString sum = function.toLower() + u':' + fieldName.toLower();
    if (m_pages) {
        prepareAggregates({sum});
        return m_pages->aggregates.value(sum);
    }
    checkBrowse("aggregate");
    if (m_conn && m_conn->waiting())
        return Cell();
    std::vector<Bound> values = boundParams(m_parsed, m_params);
    Result r = m_conn->execPositional(QStringLiteral("select ") + aggregateSql(sum) + QStringLiteral(" from (")
                                          + m_parsed.text + QStringLiteral("\n) s"),
                                      values);
    return r.isNull(0, 0) ? Cell() : Cell(QByteArray(PQgetvalue(r.get(), 0, 0)));
}

QString Query::aggregateSql(const QString& sum, const QString& condition) const
{
    static const QStringList functions{QStringLiteral("sum"), QStringLiteral("min"), QStringLiteral("max"),
                                       QStringLiteral("count"), QStringLiteral("avg")};
    const QString function = sum.section(u':', 0, 0);
    if (!functions.contains(function))
        throw Error(QStringLiteral("%1: no aggregate %2").arg(objectName, function));
    // "sum:FIELD:all": over every row, whatever the filter.
    const bool all = sum.section(u':', 2, 2) == QLatin1String("all");
    const QString filter = condition.isEmpty() || all ? QString() : QStringLiteral(" filter (where ") + condition + u')';
    return QStringLiteral("(%1(%2)%3)::text").arg(function, quotedField(sum.section(u':', 1, 1)), filter);
}

void Query::prepareAggregates(const QStringList& sums)
{
    checkBrowse("aggregate");
    // A long statement runs (Connection::execWaiting): a footer painted meanwhile shows what is known.
    if (!m_pages || (m_conn && m_conn->waiting()))
        return;
    QStringList wanted;
    for (const QString& sum : sums)
        if (!m_pages->aggregates.contains(sum.toLower()) && !wanted.contains(sum.toLower()))
            wanted << sum.toLower();
    const bool count = m_pages->count < 0;
    if (wanted.isEmpty() && !count)
        return;
    std::vector<Bound> values = m_pages->wholeValues;
    const QString sql = aggregatesStatement(wanted, m_pages->whole.text, values);
    Result r = m_conn->execPositional(sql, values);
    m_pages->count = r.text(0, 0).toInt();
    for (int i = 0; i < wanted.size(); ++i)
        m_pages->aggregates.insert(wanted[i], r.isNull(0, i + 1) ? Cell() : Cell(QByteArray(PQgetvalue(r.get(), 0, i + 1))));
}

// One pass over the rows for the count and every sum asked at once (the sums of the rows the
// filter lets through); the filter's values are appended to `values`.
QString Query::aggregatesStatement(const QStringList& wanted, const QString& whole, std::vector<Bound>& values) const
{
    QStringList columns{QStringLiteral("count(*)::text")};
    const QString shown = filterCondition(values);
    for (const QString& sum : wanted)
        columns << aggregateSql(sum, shown);
    return QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from (") + whole
           + QStringLiteral("\n) s");
}

// The statement and its parameters' values, as one text.
QString Query::openingKey() const
{
    QString key = m_sql;
    for (const Param& p : m_params)
        key += u'\0' + QString::fromLatin1(p.value().typeName()) + u':' + p.value().toString();
    return key;
}

bool Query::filtersOutlived() const
{
    QVariantList params;
    for (const Param& p : m_params)
        params << p.value();
    return m_sql != m_filteredSql || params != m_filteredParams;
}

void Query::announceOpen(const std::function<QStringList()>& sums)
{
    // Held pages are computed once by the server anyway, from a cursor open declares.
    if (active() || !m_conn || fetchRows > 0 || prepared || (paged() && holdPages))
        return;
    if (beforeOpen)
        beforeOpen(*this);
    if (!paged()) {
        m_conn->announce(m_parsed.text, boundParams(m_parsed, m_params));
        return;
    }
    const bool whole = !m_wholeSql.isEmpty() && m_wholeFor == m_sql;
    const ParsedSql form = whole ? parseSql(m_wholeSql) : m_parsed;
    std::vector<Bound> values = boundParams(form, m_params);
    // The fields, which the sums name; open takes them as read.
    {
        Result r = fieldsOnly(boundParams(m_parsed, m_params));
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
            return;
        buildFields(r);
        m_fieldsReadFor = openingKey();
    }
    // The first page, in the order open will ask for.
    if (m_orderField.isEmpty() || (m_fieldIndex.contains(m_orderField.toLower()) && !keysHeld())) {
        Pages first;
        first.values = boundParams(m_parsed, m_params);
        for (const QString& k : keyFields)
            if (const auto it = m_fieldIndex.constFind(k.toLower()); it != m_fieldIndex.constEnd())
                first.keys.push_back(*it);
        if (first.keys.size() == static_cast<size_t>(keyFields.size())) {
            std::vector<Bound> pageValues;
            const QString page = pageStatement(0, first, pageValues);
            m_conn->announce(page, pageValues);
        }
    }
    // The filter open keeps, or none.
    std::vector<ValueFilter> kept;
    if (filtersOutlived())
        std::swap(kept, m_valueFilters);
    QStringList wanted;
    for (const QString& sum : sums ? sums() : QStringList())
        if (!wanted.contains(sum.toLower()))
            wanted << sum.toLower();
    try {
        const QString sql = aggregatesStatement(wanted, form.text, values);
        m_conn->announce(sql, values);
    } catch (const Error&) {
        // A sum of a field the statement lacks: open will say so.
    }
    if (!kept.empty())
        std::swap(kept, m_valueFilters);
}

std::vector<Cell> Query::distinctValues(const QString& fieldName, int limit, const QString& form,
                                       const ValuesNarrowing& narrowing)
{
    checkBrowse("values");
    std::vector<Bound> values = m_pages ? m_pages->wholeValues : boundParams(m_parsed, m_params);
    const QString column = (form.isEmpty() ? QStringLiteral("%1") : form).arg(quotedField(fieldName));
    QString from = QStringLiteral("from (") + (m_pages ? m_pages->whole.text : m_parsed.text) + QStringLiteral("\n) s");
    QStringList conditions;
    if (narrowing.otherFilters && m_pages)
        if (const QString shown = filterCondition(values, fieldName); !shown.isEmpty())
            conditions << shown;
    if (!narrowing.contains.isEmpty()) {
        values.push_back(bindVariant(narrowing.contains));
        const QString text = (narrowing.textForm.isEmpty() ? QStringLiteral("(%1)::text") : narrowing.textForm).arg(column);
        conditions << QStringLiteral("strpos(lower(%1), lower($%2::text)) > 0").arg(text, QString::number(values.size()));
    }
    if (!conditions.isEmpty())
        from += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    QString sql = QStringLiteral("select distinct %1 ").arg(column) + from + QStringLiteral(" order by 1 nulls first");
    if (limit > 0)
        sql += QStringLiteral(" limit %1").arg(limit);
    Result r = m_conn->execPositional(sql, values);
    std::vector<Cell> out;
    for (int i = 0; i < r.rows(); ++i)
        out.push_back(r.isNull(i, 0) ? Cell() : Cell(QByteArray(PQgetvalue(r.get(), i, 0))));
    return out;
}

QString Query::fetchSql() const
{
    return QStringLiteral("FETCH FORWARD %1 FROM %2").arg(fetchRows).arg(m_cursor);
}

void Query::fetchBlock()
{
    Result r = m_ahead != Ahead::None ? takeAhead() : m_conn->execPositional(fetchSql(), {});
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw Error(QStringLiteral("%1: the statement returned no rows to open").arg(objectName));
    if (m_blocks++ == 0)
        buildFields(r);
    if (r.rows() < fetchRows) {
        m_cursorDone = true;
        closeCursor();
    } else if (readAhead) {
        sendAhead(); // before this block is read into rows
    }
    loadRows(r);
}

namespace {
constexpr const char* kAheadSavepoint = "fiscal_read_ahead";
}

void Query::sendAhead()
{
    PGconn* const c = m_conn->handle();
    // Only a cursor without hold computes its blocks as they are fetched, the work worth doing
    // beside the client's. A held one has its rows stored already outside a transaction, and
    // inside one computes the rest at the commit, which a failed block read ahead would no
    // longer fail.
    if (m_cursorHeld || PQtransactionStatus(c) != PQTRANS_INTRANS)
        return;
    QElapsedTimer t;
    t.start();
    // Under a savepoint: should the block fail, the statements sent before its reader comes to it
    // still run as they would have, in a live transaction.
    const QByteArray sql = QByteArray("SAVEPOINT ") + kAheadSavepoint + "; " + fetchSql().toUtf8() + "; RELEASE SAVEPOINT "
                           + kAheadSavepoint;
    if (!PQsendQuery(c, sql.constData()))
        return; // the reader then asks for it itself, and hears why it could not be sent
    m_ahead = Ahead::Sent;
    m_aheadEnds = m_conn->m_ends;
    m_aheadWait = t.nsecsElapsed();
    m_conn->m_ahead = this;
}

void Query::receiveAhead(bool reader)
{
    QElapsedTimer t;
    t.start();
    PGconn* const c = m_conn->m_conn;
    PGresult* rows = nullptr;
    PGresult* failure = nullptr;
    while (PGresult* r = PQgetResult(c)) {
        const ExecStatusType st = PQresultStatus(r);
        if (st == PGRES_TUPLES_OK && !rows && !failure)
            rows = r;
        else if ((st == PGRES_FATAL_ERROR || st == PGRES_NONFATAL_ERROR || st == PGRES_BAD_RESPONSE) && !failure)
            failure = r;
        else
            PQclear(r);
    }
    if (rows && !failure) {
        m_aheadRows = Result(rows);
        m_ahead = Ahead::Ready;
    } else {
        if (rows)
            PQclear(rows);
        try {
            Connection::check(failure, c); // raises: an error result, or none at all (a lost connection)
        } catch (const Error& e) {
            m_aheadError = e;
        }
        m_ahead = Ahead::Failed;
        // Left for the reader, the transaction is as a failed read leaves it; for another
        // statement it must be as it was, since the read had not happened yet.
        if (!reader && PQtransactionStatus(c) == PQTRANS_INERROR) {
            const QByteArray undo = QByteArray("ROLLBACK TO SAVEPOINT ") + kAheadSavepoint + "; RELEASE SAVEPOINT " + kAheadSavepoint;
            PGresult* r = PQexec(c, undo.constData());
            if (PQresultStatus(r) == PGRES_COMMAND_OK)
                m_ahead = Ahead::Restored;
            PQclear(r);
        }
    }
    m_aheadWait += t.nsecsElapsed();
}

Result Query::takeAhead()
{
    if (m_conn->m_ahead == this)
        m_conn->receiveAhead(this);
    const Ahead state = std::exchange(m_ahead, Ahead::None);
    Result rows = std::exchange(m_aheadRows, Result());
    const std::optional<Error> error = std::exchange(m_aheadError, std::nullopt);
    const QString sql = fetchSql();
    if (m_conn->onStatement)
        m_conn->onStatement(sql, m_aheadWait);
    if (state == Ahead::Ready) {
        // Its transaction ended, and the cursor with it: the reader hears so, as without the block read ahead.
        if (m_conn->m_ends != m_aheadEnds || !m_conn->inTransaction())
            return m_conn->execPositional(sql, {});
        return rows;
    }
    if (state == Ahead::Restored) {
        // The failed read, done again now, leaves the transaction as it would have; what it raises
        // is the first failure's, unless the cursor has since gone.
        try {
            m_conn->execPositional(sql, {});
        } catch (const Error& e) {
            if (e.sqlState() != QLatin1String("55000"))
                throw;
        }
    }
    throw error.value_or(Error(QStringLiteral("%1: the block read ahead was lost").arg(objectName)));
}

// Whatever came of a block read ahead is no longer wanted (the query closes).
void Query::dropAhead()
{
    if (!m_conn) {
        m_ahead = Ahead::None;
        return;
    }
    if (m_conn->m_ahead == this)
        m_conn->receiveAhead(nullptr);
    if (m_ahead != Ahead::None && m_conn->onStatement)
        m_conn->onStatement(fetchSql(), m_aheadWait);
    m_ahead = Ahead::None;
    m_aheadRows = Result();
    m_aheadError.reset();
}

void Query::closeCursor()
{
    if (m_cursor.isEmpty())
        return;
    dropAhead();
    const QString name = std::exchange(m_cursor, QString());
    m_cursorDone = true;
    // An aborted transaction or a lost connection takes the cursor with it.
    try {
        // A cursor without hold went with its transaction's end.
        const PGTransactionStatusType st = m_conn && m_conn->connected() ? PQtransactionStatus(m_conn->handle()) : PQTRANS_UNKNOWN;
        if (st != PQTRANS_INERROR && st != PQTRANS_UNKNOWN && (m_cursorHeld || st != PQTRANS_IDLE))
            m_conn->execPositional(QStringLiteral("CLOSE ") + name, {});
    } catch (...) {
    }
}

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
    const int pos = recNo();
    close();
    open();
    if (pos > 0 && !isEmpty())
        setRecNo(std::min(pos, recordCount()));
}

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
    for (auto& [id, l] : std::vector<std::pair<int, Listener>>(m_listeners))
        l(*this);
}

int Query::addListener(Listener l)
{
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
    const int n = recordCount();
    if (n == 0) {
        m_bof = m_eof = true;
        scrolled();
        return;
    }
    const int target = m_cur + distance;
    m_bof = target < 0;
    m_eof = target >= n;
    m_cur = std::clamp(target, 0, n - 1);
    scrolled();
}

void Query::first()
{
    checkBrowse("first");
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
    if (fetchRows > 0 && m_state == DataSetState::Browse && !m_cursorDone && m_cur + 1 >= recordCount()) {
        if (beforeScroll)
            beforeScroll(*this);
        fetchBlock();
        m_info.assign(m_rows.size(), RowInfo{});
        m_bof = false;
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
    const Cell wanted = variantToCell(value, f.m_type);
    if (m_pages) {
        // A key is unique: a page at hand holding it is the answer. Else the database numbers the rows.
        const bool key = m_pages->keys.size() == 1 && m_pages->keys.front() == f.m_index;
        if (key)
            for (const auto& [page, rows] : m_pages->pages)
                for (size_t i = 0; i < rows.size(); ++i) {
                    const Cell& c = rows[i][static_cast<size_t>(f.m_index)];
                    if (c == wanted || (c && wanted && isNumericType(f.m_type) && c->toDouble() == wanted->toDouble())) {
                        setRecNo(page * pageRows + static_cast<int>(i) + 1);
                        return true;
                    }
                }
        if (f.m_calculated)
            return false;
        std::vector<Bound> values = m_pages->wholeValues;
        const QString ordered = pagedFrom(values, true, false, true);
        const int order = ordered.lastIndexOf(QStringLiteral(" order by "));
        QString sql = QStringLiteral("select n from (select row_number() over (") + ordered.mid(order + 1)
                      + QStringLiteral(") as n, ") + quotedField(fieldName) + QStringLiteral(" as v ")
                      + ordered.left(order) + QStringLiteral(") x where ");
        if (!wanted) {
            sql += QStringLiteral("x.v is null");
        } else {
            Bound b;
            b.type = f.m_oid;
            b.data = wanted;
            values.push_back(b);
            sql += QStringLiteral("x.v = $%1").arg(values.size());
        }
        Result r = m_conn->execPositional(sql + QStringLiteral(" order by n limit 1"), values);
        if (r.rows() == 0)
            return false;
        setRecNo(r.text(0, 0).toInt());
        return true;
    }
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
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert || m_state == DataSetState::CalcFields)
        return m_editBuffer[static_cast<size_t>(fieldIndex)];
    if (m_pages) {
        const Row& row = pagedRow(m_cur);
        return static_cast<size_t>(fieldIndex) < row.size() ? row[static_cast<size_t>(fieldIndex)] : kNullCell;
    }
    if (m_cur < 0 || m_cur >= static_cast<int>(m_rows.size()))
        return kNullCell;
    return m_rows[static_cast<size_t>(m_cur)][static_cast<size_t>(fieldIndex)];
}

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

Query::Row& Query::currentRow() { return m_pages ? *pagedRowMutable(m_cur) : m_rows[static_cast<size_t>(m_cur)]; }
const Query::Row& Query::currentRowConst() const { return m_pages ? pagedRow(m_cur) : m_rows[static_cast<size_t>(m_cur)]; }

void Query::setFieldCell(Field& f, Cell c)
{
    if (f.m_index < 0)
        throw Error(QStringLiteral("%1: Field '%2' is no longer part of the dataset").arg(objectName, f.m_name));
    const bool calc = m_state == DataSetState::CalcFields;
    if (!calc && m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw Error(QStringLiteral("%1: Dataset not in edit or insert mode").arg(objectName));
    if (f.onValidate && !calc)
        f.onValidate(f, cellToVariant(c, f.m_type));
    m_editBuffer[static_cast<size_t>(f.m_index)] = std::move(c);
    if (calc)
        return;
    if (f.isBlob())
        f.m_modified = true;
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
    const DataSetState saved = m_state;
    const int savedCur = m_cur;
    Row savedBuffer = std::move(m_editBuffer);
    m_editBuffer = target;
    m_cur = row;
    m_state = DataSetState::CalcFields;
    try {
        onCalcFields(*this);
    } catch (...) {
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
    if (isEmpty()) {
        insert();
        return;
    }
    if (beforeEdit)
        beforeEdit(*this);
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
    checkBrowseMode();
    if (beforeInsert)
        beforeInsert(*this);
    m_editBuffer.assign(m_fields.size(), std::nullopt);
    m_oldBuffer.assign(m_fields.size(), std::nullopt);
    for (auto& f : m_fields)
        f->m_modified = false;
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
    try {
        insert();
    } catch (...) {
        m_appending = false;
        throw;
    }
    m_appending = false;
}

void Query::applyOne(const QString& sql, const Row& newValues, const Row* oldValues)
{
    const ParsedSql parsed = parseSql(sql);
    std::vector<Bound> values;
    values.reserve(parsed.names.size());
    for (const QString& name : parsed.names) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString fieldName = old ? name.mid(4) : name;
        Field* f = findField(fieldName);
        if (!f)
            throw Error(QStringLiteral("%1: Field '%2' not found").arg(objectName, fieldName));
        const Row& src = old && oldValues ? *oldValues : newValues;
        const Cell& c = src[static_cast<size_t>(f->m_index)];
        Bound b;
        b.type = f->m_calculated ? 0 : f->m_oid;
        b.data = c;
        b.format = f->isBlob() ? 1 : 0;
        values.push_back(std::move(b));
    }
    m_conn->execPositional(parsed.text, values);
}

void Query::post()
{
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    updateRecord();
    if (beforePost)
        beforePost(*this);
    const bool immediate = !cachedUpdates && updateObject;
    if (m_state == DataSetState::Edit) {
        if (immediate && !updateObject->modifySql.isEmpty())
            applyOne(updateObject->modifySql, m_editBuffer, &m_oldBuffer);
        if (m_pages) {
            const Row before = currentRowConst();
            if (cachedUpdates) {
                auto [it, fresh] = m_pages->pending.try_emplace(keyOf(before));
                if (fresh)
                    it->second.before = ownCopy(m_oldBuffer);
                it->second.now = ownCopy(m_editBuffer);
            }
            keepChange(before, m_editBuffer);
            currentRow() = std::move(m_editBuffer);
        } else {
            RowInfo& info = m_info[static_cast<size_t>(m_cur)];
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
        m_info.insert(m_info.begin() + static_cast<std::ptrdiff_t>(pos), std::move(info));
        m_cur = static_cast<int>(pos);
        m_eof = m_bof = false;
    }
    m_editBuffer.clear();
    m_oldBuffer.clear();
    m_state = DataSetState::Browse;
    calcRow(m_cur);
    if (afterPost)
        afterPost(*this);
    notify();
}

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
    if (cachedUpdates && info.status != UpdateStatus::Inserted)
        m_deleted.push_back(info.status == UpdateStatus::Modified ? info.original : m_rows[pos]);
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(pos));
    m_info.erase(m_info.begin() + static_cast<std::ptrdiff_t>(pos));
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
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return m_recordModified || m_state == DataSetState::Insert;
    if (m_pages)
        return !m_pages->pending.empty();
    return std::any_of(m_info.begin(), m_info.end(), [](const RowInfo& i) { return i.status != UpdateStatus::Unmodified; });
}

UpdateStatus Query::updateStatus() const
{
    if (m_pages)
        return m_cur >= 0 && m_pages->pending.count(keyOf(currentRowConst())) ? UpdateStatus::Modified
                                                                               : UpdateStatus::Unmodified;
    if (m_cur < 0 || m_cur >= static_cast<int>(m_info.size()))
        return UpdateStatus::Unmodified;
    return m_info[static_cast<size_t>(m_cur)].status;
}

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
            applyOne(updateObject->modifySql, change.now, &change.before);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const RowInfo& info = m_info[i];
        if (info.status == UpdateStatus::Modified)
            applyOne(updateObject->modifySql, m_rows[i], &info.original);
        else if (info.status == UpdateStatus::Inserted)
            applyOne(updateObject->insertSql, m_rows[i], nullptr);
    }
}

void Query::commitUpdates()
{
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
    m_cur = m_rows.empty() ? -1 : std::min(std::max(m_cur, 0), recordCount() - 1);
    m_eof = m_bof = m_rows.empty();
    scrolled();
}

} // namespace db
