// What a paged query keeps on the server for its order: a held cursor over its rows, or a table
// of its keys numbered.
#include "db/Query.h"
#include "db/QueryPrivate.h"

#include <algorithm>
#include <utility>

namespace db {

namespace {
const Cell kNoCell;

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
} // namespace

void closeHeld(Connection* conn, QString& name) { endHeld(conn, name, QStringLiteral("CLOSE ")); }
void dropKeys(Connection* conn, QString& name) { endHeld(conn, name, QStringLiteral("DROP TABLE IF EXISTS ")); }

// Of a paged query ordered by a field, or narrowed by a value filter: every page by offset would
// sort or read the whole statement again, so the keys are sorted once, narrow, from its whole
// form, numbered and kept by the server in a table of the session (made by a statement that
// parallel workers share, where a cursor's would run alone); a page takes its keys from there by
// their numbers and reads its rows by them, and the filter numbers its rows from there. Inside a
// transaction, whose end in failure would take the table, the pages are read as without.
bool Query::keysHeld() const
{
    const bool jumped = m_pages && m_pages->jumped && !m_pages->keyed.isEmpty();
    return !holdPages && (!m_orderField.isEmpty() || !m_valueFilters.empty() || jumped) && keyFields.size() == 1 && m_conn
           && !m_conn->inTransaction();
}

bool Query::declareKeys()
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
    if (p.keyArray == QLatin1String("-")) {
        dropKeys(m_conn, p.keyed);
        return false;
    }
    static qint64 tables = 0;
    QString name = QStringLiteral("pg_temp.fiscal_keys_%1").arg(++tables);
    std::vector<Bound> values = p.wholeValues;
    // Under a filter, whether each row passes it, in the same pass: the filter's numbering then
    // reads the table alone.
    const QString shown = filterCondition(values);
    const QString keys = QStringLiteral("select row_number() over (") + orderBy(p.keys).mid(1) + QStringLiteral(") as n, s.")
                         + quoteName(key.m_name) + QStringLiteral(" as k")
                         + (shown.isEmpty() ? QString() : QStringLiteral(", coalesce(") + shown + QStringLiteral(", false) as f"))
                         + QStringLiteral(" from (") + p.whole.text + QStringLiteral("\n) s");
    // The table of the keys before is kept until this one is whole: a cancel leaves the pages
    // as they were.
    qint64 made = 0;
    try {
        made = m_conn->execOwn(QStringLiteral("CREATE TEMPORARY TABLE %1 AS ").arg(name) + keys, values).affectedRows();
        m_conn->execOwn(QStringLiteral("CREATE INDEX ON %1 (n)").arg(name), {});
        // By key too: a statement kept to the rows numbered, whose other rows the planner takes
        // for a few, then looks each one up instead of reading the whole table once a row.
        m_conn->execOwn(QStringLiteral("CREATE INDEX %1_k ON %2 (k)").arg(name.section(u'.', -1), name), {});
        // Known to be of unique keys, a statement kept to the rows it numbers joins it by hash.
        m_conn->execOwn(QStringLiteral("ANALYZE %1").arg(name), {});
    } catch (const Cancelled&) {
        dropKeys(m_conn, name);
        throw;
    } catch (const Error&) {
        // A session that may not make tables (a read-only one): the pages are read as without.
        dropKeys(m_conn, name);
        dropKeys(m_conn, p.keyed);
        return false;
    }
    dropKeys(m_conn, p.keyed);
    p.keyed = name;
    p.keyedByKey = name;
    p.keyedShown = shown.isEmpty() ? QString() : filterSignature();
    // The rows the pages can show are those numbered: their count is the table's, whatever
    // was counted before.
    p.count = static_cast<int>(made);
    p.numbered = p.count;
    p.gone.clear();
    p.holes.clear();
    p.rowsAdded = false;
    return true;
}

// The number in the table of the keys of a row of the pages: the numbers of the rows gone take
// no place.
qint64 Query::numberAt(int row) const
{
    qint64 n = static_cast<qint64>(row) + 1;
    for (qint64 g : m_pages->gone) {
        if (g > n)
            break;
        ++n;
    }
    return n;
}

int Query::rowOfNumber(qint64 number) const
{
    const std::vector<qint64>& gone = m_pages->gone;
    const auto it = std::lower_bound(gone.begin(), gone.end(), number);
    if (it != gone.end() && *it == number)
        return -1;
    return static_cast<int>(number - 1 - (it - gone.begin()));
}

// The rows of a page whose keys come from the table of the keys, in its order. A row the
// statement no longer returns (another session deleted it or moved it out of the rows) is
// gone: the rows after it move up and the page reads on until it is full or the numbers end, so
// that every row still there is shown once and a short page is the end. Under a value filter,
// whose numbering of the rows after it stands, it leaves its place empty instead.
std::vector<Query::Row> Query::pageByKeys(int page) const
{
    Pages& p = *m_pages;
    Query& self = *const_cast<Query*>(this);
    const bool keepPlaces = !m_valueFilters.empty();
    const size_t keyIndex = static_cast<size_t>(p.keys.front());
    const QString key = QStringLiteral("s.") + quoteName(m_fields[keyIndex]->m_name);
    const int first = page * pageRows;
    std::vector<Row> out;
    bool moved = false;
    while (static_cast<int>(out.size()) < pageRows) {
        // The numbers of the rows still wanted, those of rows gone before among them.
        const qint64 from = numberAt(first + static_cast<int>(out.size()));
        const qint64 to = std::min(numberAt(first + pageRows - 1), p.numbered);
        if (from > to)
            break;
        Result keys = m_conn->execPositional(
            QStringLiteral("select n, k from %1 where n >= %2 and n <= %3 order by n").arg(p.keyed).arg(from).arg(to), {});
        std::vector<std::pair<qint64, QByteArray>> numbers;
        QByteArray list = "{";
        for (int i = 0; i < keys.rows(); ++i) {
            const qint64 n = QByteArray(PQgetvalue(keys.get(), i, 0)).toLongLong();
            if (std::binary_search(p.gone.begin(), p.gone.end(), n))
                continue; // came back since: it stays where it went
            QByteArray v(PQgetvalue(keys.get(), i, 1));
            numbers.emplace_back(n, v);
            v.replace('\\', "\\\\").replace('"', "\\\"");
            list += (numbers.size() > 1 ? ",\"" : "\"") + v + '"';
        }
        list += '}';
        if (numbers.empty())
            break;
        std::vector<Bound> values = p.values;
        Bound b;
        b.data = list;
        values.push_back(b);
        const QString array = QStringLiteral("$%1::%2").arg(values.size()).arg(p.keyArray);
        const Result r = m_conn->execPositional(QStringLiteral("select * from (") + m_parsed.text + QStringLiteral("\n) s where ")
                                                    + key + QStringLiteral(" = any(") + array
                                                    + QStringLiteral(") order by array_position(") + array
                                                    + QStringLiteral(", ") + key + u')',
                                                values);
        std::vector<Row> rows;
        self.loadRowsInto(r, rows);
        // In the order of the numbers: a number whose row did not come is gone.
        size_t next = 0;
        for (const auto& [n, text] : numbers) {
            const Cell& c = next < rows.size() ? rows[next][keyIndex] : kNoCell;
            if (c && *c == text) {
                out.push_back(std::move(rows[next++]));
                continue;
            }
            const int row = first + static_cast<int>(out.size());
            if (keepPlaces) {
                if (std::find(p.holes.begin(), p.holes.end(), n) == p.holes.end())
                    p.holes.push_back(n);
                // No longer among the filter's rows; the view takes its place away.
                if (m_filteredRows)
                    std::erase(*m_filteredRows, row);
                out.emplace_back();
                continue;
            }
            p.gone.insert(std::upper_bound(p.gone.begin(), p.gone.end(), n), n);
            moved = true;
            if (p.count > 0)
                --p.count;
            if (m_cur > row)
                --self.m_cur;
        }
    }
    if (moved) {
        // The pages after this one were read by the numbers before.
        for (auto it = p.pages.upper_bound(page); it != p.pages.end();) {
            p.recent.remove(it->first);
            it = p.pages.erase(it);
        }
    }
    if (static_cast<int>(out.size()) < pageRows && (p.count < 0 || first < p.count))
        p.count = first + static_cast<int>(out.size());
    return out;
}

int Query::positionOfKey(const Row& key) const
{
    if (!m_pages->keyed.isEmpty() && key.size() == 1 && key[0]) {
        // Where the pages put it: its number in the table of the keys.
        Bound b;
        b.type = m_fields[static_cast<size_t>(m_pages->keys.front())]->m_oid;
        b.data = key[0];
        Result r = m_conn->execPositional(QStringLiteral("select n from %1 where k = $1 limit 1").arg(m_pages->keyed), {b});
        return r.rows() == 0 ? -1 : rowOfNumber(r.text(0, 0).toLongLong());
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

} // namespace db
