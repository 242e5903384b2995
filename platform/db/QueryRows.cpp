// A few rows a statement changed, read again by their keys and put in place: the rest of the
// rows, their count and their sums are not read again.
#include "db/Query.h"
#include "db/QueryPrivate.h"

#include <algorithm>

namespace db {

// The rows of `keys` the query shows, from the form its pages are read from: "select <columns>
// from (...) s where <key> = any(<keys>) and <filter>", its values appended to `values`.
QString Query::rowsOfKeys(const std::vector<Cell>& keys, const QString& columns, std::vector<Bound>& values) const
{
    QByteArray list = "{";
    for (const Cell& k : keys) {
        if (!k)
            continue;
        QByteArray v(k->constData(), k->size());
        v.replace('\\', "\\\\").replace('"', "\\\"");
        list += (list.size() > 1 ? ",\"" : "\"") + v + '"';
    }
    list += '}';
    Bound array;
    array.data = list;
    values.push_back(array);
    const QString key = QStringLiteral("s.") + quoteName(m_fields[static_cast<size_t>(m_pages->keys.front())]->m_name);
    QString sql = QStringLiteral("select ") + columns + QStringLiteral(" from (") + m_parsed.text
                  + QStringLiteral("\n) s where ") + key + QStringLiteral(" = any($%1)").arg(values.size());
    if (const QString shown = filterCondition(values); !shown.isEmpty())
        sql += QStringLiteral(" and ") + shown;
    return sql;
}

std::vector<Cell> Query::shownKeys(const std::vector<Cell>& keys) const
{
    if (!m_pages || m_pages->keys.size() != 1)
        throw Error(QStringLiteral("%1: rows by key need a paged query of one key").arg(objectName));
    if (m_valueFilters.empty() || keys.empty())
        return keys;
    std::vector<Bound> values = m_pages->values;
    const QString sql = rowsOfKeys(keys, QStringLiteral("s.") + quoteName(m_fields[static_cast<size_t>(m_pages->keys.front())]->m_name), values);
    const Result r = m_conn->execPositional(sql, values);
    std::vector<Cell> out;
    out.reserve(static_cast<size_t>(r.rows()));
    for (int i = 0; i < r.rows(); ++i)
        out.push_back(r.isNull(i, 0) ? Cell() : Cell(QByteArray(PQgetvalue(r.get(), i, 0))));
    return out;
}

bool Query::rowsChangedByKey(const std::vector<Cell>& keys, const QStringList& changedFields)
{
    if (!active() || keys.empty())
        return true;
    // Rows whose order or filter may change come back where the database puts them.
    bool inPlace = m_pages && m_pages->keys.size() == 1 && !changedFields.isEmpty();
    for (const QString& f : changedFields) {
        inPlace = inPlace && f.compare(m_orderField, Qt::CaseInsensitive) != 0;
        for (const ValueFilter& vf : m_valueFilters)
            inPlace = inPlace && f.compare(vf.field, Qt::CaseInsensitive) != 0;
    }
    if (!inPlace)
        return false;
    checkBrowseMode();
    Pages& p = *m_pages;
    std::vector<size_t> columns;
    for (const QString& f : changedFields) {
        const auto it = m_fieldIndex.constFind(f.toLower());
        if (it != m_fieldIndex.constEnd() && !m_fields[static_cast<size_t>(*it)]->m_calculated)
            columns.push_back(static_cast<size_t>(*it));
    }
    std::vector<Bound> values = p.values;
    const QString sql = rowsOfKeys(keys, QStringLiteral("*"), values);
    std::vector<Row> fresh;
    loadRowsInto(m_conn->execPositional(sql, values), fresh);
    QHash<QByteArray, const Row*> byKey;
    for (const Row& row : fresh)
        byKey.insert(keyOf(row), &row);

    // What the database holds now of those cells takes the place of what was kept of them.
    for (auto it = p.changes.begin(); it != p.changes.end();) {
        if (byKey.contains(it.key()) && !p.pending.count(it.key()))
            std::erase_if(*it, [&](const auto& c) {
                return std::find(columns.begin(), columns.end(), static_cast<size_t>(c.first)) != columns.end();
            });
        it = it->empty() ? p.changes.erase(it) : std::next(it);
    }
    // The rows held, and what their sums counted of them before.
    QHash<size_t, QPair<QByteArrayList, QByteArrayList>> moved; // column -> (new cells, old cells)
    for (auto& [page, rows] : p.pages)
        for (Row& row : rows) {
            if (row.empty())
                continue; // the place of a row gone
            const QByteArray k = keyOf(row);
            const Row* now = byKey.value(k);
            if (!now || p.pending.count(k))
                continue;
            for (size_t c : columns) {
                const Cell& after = (*now)[c];
                if (row[c] == after)
                    continue;
                auto& [news, olds] = moved[c];
                news << (after ? *after : QByteArray());
                olds << (row[c] ? *row[c] : QByteArray());
                row[c] = after ? Cell(QByteArray(after->constData(), after->size())) : Cell();
            }
        }
    // A sum moves by the difference; any other aggregate of a changed cell is read again when asked.
    QStringList sums, named;
    std::vector<Bound> sumValues;
    for (auto a = p.aggregates.begin(); a != p.aggregates.end();) {
        const QString field = a.key().section(u':', 1, 1);
        const auto f = m_fieldIndex.constFind(field);
        const size_t c = f == m_fieldIndex.constEnd() ? size_t(-1) : static_cast<size_t>(*f);
        if (!moved.contains(c)) {
            ++a;
            continue;
        }
        if (a.key().section(u':', 0, 0) != QLatin1String("sum")) {
            a = p.aggregates.erase(a);
            continue;
        }
        auto arrayOf = [](const QByteArrayList& cells) {
            QByteArray t = "{";
            for (const QByteArray& v : cells)
                t += (t.size() > 1 ? "," : "") + (v.isNull() ? QByteArray("NULL") : v);
            return t + '}';
        };
        const auto& [news, olds] = moved[c];
        for (const Cell& v : {a.value(), Cell(arrayOf(news)), Cell(arrayOf(olds))}) {
            Bound b;
            b.data = v;
            sumValues.push_back(b);
        }
        const int n = static_cast<int>(sumValues.size());
        sums << QStringLiteral("(select case when $%1::numeric is null and count(u.n) = 0 then null else "
                               "(coalesce($%1::numeric, 0) + coalesce(sum(u.n), 0) - coalesce(sum(u.o), 0))::text end "
                               "from unnest($%2::numeric[], $%3::numeric[]) u (n, o))")
                    .arg(n - 2)
                    .arg(n - 1)
                    .arg(n);
        named << a.key();
        ++a;
    }
    if (!sums.isEmpty()) {
        const Result r = m_conn->execPositional(QStringLiteral("select ") + sums.join(QStringLiteral(", ")), sumValues);
        for (int i = 0; i < named.size(); ++i)
            p.aggregates.insert(named[i], r.isNull(0, i) ? Cell() : Cell(QByteArray(PQgetvalue(r.get(), 0, i))));
    }
    for (auto& [page, rows] : p.pages)
        for (Row& row : rows)
            if (!row.empty() && byKey.contains(keyOf(row)))
                calcInto(row, page * pageRows);
    notify();
    return true;
}

} // namespace db
