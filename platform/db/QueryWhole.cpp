// Statements over every row a query shows: the filter's numbering, the count and sums, the values
// of a field, the rows streamed out.
#include "db/Query.h"
#include "db/QueryPrivate.h"

#include <algorithm>
#include <utility>

namespace db {

std::vector<int> Query::filteredRows() const
{
    std::vector<int> out;
    if (!m_pages || m_valueFilters.empty())
        return out;
    if (m_filteredRows)
        return *m_filteredRows;
    if (m_pages->keyed.isEmpty() && keysHeld()) {
        // In the order of the key alone the rows a filter lets through lie anywhere in the
        // month, and a page by its offset costs a pass over it: the keys are numbered once, with
        // whether each row passes, and the pages read by their numbers.
        Query& self = *const_cast<Query*>(this);
        self.declareKeys();
        if (!m_pages->keyed.isEmpty()) {
            m_pages->pages.clear();
            m_pages->recent.clear();
            m_pages->lastKeys.clear();
        }
    }
    std::vector<Bound> values = m_pages->wholeValues;
    QString sql;
    if (!m_pages->keyed.isEmpty() && !m_pages->keyedShown.isEmpty()
        && std::exchange(m_pages->keyedShown, QString()) == filterSignature()) {
        // Marked by the statement that numbered the keys, under this very filter.
        sql = QStringLiteral("select n from ") + m_pages->keyed + QStringLiteral(" where f order by n");
    } else if (!m_pages->keyed.isEmpty()) {
        // The numbers the pages read by: those of the table of the keys.
        const QString key = QStringLiteral("s.") + quoteName(m_fields[static_cast<size_t>(m_pages->keys.front())]->m_name);
        const QString shown = filterCondition(values);
        sql = QStringLiteral("select k.n from ") + m_pages->keyed + QStringLiteral(" k where k.k in (select ") + key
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
    for (int i = 0; i < r.rows(); ++i) {
        const qint64 n = QByteArray(PQgetvalue(r.get(), i, 0)).toLongLong();
        // By number, the rows gone take no place; one that came back since stays out.
        const int row = m_pages->keyed.isEmpty() ? static_cast<int>(n) : rowOfNumber(n);
        const bool hole = std::find(m_pages->holes.begin(), m_pages->holes.end(), n) != m_pages->holes.end();
        if (row >= 0 && !hole)
            out.push_back(row);
    }
    m_filteredRows = out;
    return out;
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
    // Over a table of the keys, the rows the pages show, in their order.
    const QString rows = QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from (")
                         + shownRows(values, false) + QStringLiteral("\n) s")
                         + (m_pages->keyed.isEmpty()
                                ? orderBy(m_pages->keys)
                                : QStringLiteral(" join %1 k on k.k = s.%2 order by k.n")
                                      .arg(m_pages->keyed, quoteName(m_fields[static_cast<size_t>(m_pages->keys.front())]->m_name)));
    if (!m_pages->keyed.isEmpty() && m_pages->keyedByKey != m_pages->keyed && !m_conn->inTransaction()) {
        // Indexed by key too, the table is joined by lookups as the month's rows come, instead of
        // the server hashing those wide rows to disk before the first one.
        const QString table = m_pages->keyed.section(u'.', -1);
        try {
            m_conn->execOwn(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_k ON %2 (k)").arg(table, m_pages->keyed), {});
        } catch (const Error&) {
            // without it the stream is only slower (a cancel goes on up)
        }
        m_pages->keyedByKey = m_pages->keyed;
    }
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
                if (!editedKey.isEmpty() && keyOf(row) == editedKey) {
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

QString Query::shownRowsSql(std::vector<Bound>& values, bool readAgain) const
{
    // Read again, a grid that lets its table of keys go shows every row there is.
    return shownRows(values, !readAgain || keysHeld());
}

// With `numbered`, kept to the rows a table of the keys numbers: those the pages show, without
// the rows another session added since.
QString Query::shownRows(std::vector<Bound>& values, bool numbered) const
{
    const bool whole = !m_wholeSql.isEmpty() && m_wholeFor == m_sql;
    const ParsedSql form = parseSql(whole ? m_wholeSql : m_sql, static_cast<int>(values.size()) + 1);
    const std::vector<Bound> own = boundParams(form, m_params);
    values.insert(values.end(), own.begin(), own.end());
    QString sql = QStringLiteral("select * from (") + form.text + QStringLiteral("\n) s");
    QStringList conditions;
    if (const QString shown = m_pages ? filterCondition(values) : QString(); !shown.isEmpty())
        conditions << shown;
    if (const QString kept = numbered ? numberedCondition() : QString(); !kept.isEmpty())
        conditions << kept;
    if (!conditions.isEmpty())
        sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    return sql;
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
    if (!m_pages->keyed.isEmpty())
        numberedRowsCounted(r.text(0, 0).toLongLong());
}

// A paged query over a table of its keys has counted the rows of its statement: when they are not
// the rows its pages show, another session deleted some, moved them out or added others since
// the keys were numbered. The numbers whose rows are gone are then read in one statement and
// the rows shown without them (a view holding their numbers reads them again); rows added stay
// out of the pages, and the count and sums keep to the rows numbered from then on.
void Query::numberedRowsCounted(qint64 present)
{
    Pages& p = *m_pages;
    const qint64 shown = p.numbered - static_cast<qint64>(p.gone.size() + p.holes.size());
    p.count = static_cast<int>(p.numbered - static_cast<qint64>(p.gone.size()));
    if (present == shown)
        return;
    std::vector<Bound> values = p.wholeValues;
    const QString key = quoteName(m_fields[static_cast<size_t>(p.keys.front())]->m_name);
    Result r = m_conn->execPositional(QStringLiteral("select k.n from %1 k where not exists (select 1 from (").arg(p.keyed)
                                          + p.whole.text + QStringLiteral("\n) s where s.") + key
                                          + QStringLiteral(" = k.k) order by k.n"),
                                      values);
    std::vector<qint64> gone;
    gone.reserve(static_cast<size_t>(r.rows()));
    for (int i = 0; i < r.rows(); ++i)
        gone.push_back(QByteArray(PQgetvalue(r.get(), i, 0)).toLongLong());
    if (gone != p.gone || !p.holes.empty()) {
        p.gone = std::move(gone);
        p.holes.clear();
        p.pages.clear();
        p.recent.clear();
        m_filteredRows.reset();
        p.keyedShown.clear();
        ++m_changesInDatabase;
    }
    p.count = static_cast<int>(p.numbered - static_cast<qint64>(p.gone.size()));
    m_cur = std::min(m_cur, p.count - 1);
    if (p.rowsAdded || present <= p.count)
        return;
    p.rowsAdded = true;
    // Every sum known was of the rows added too.
    const QStringList again = p.aggregates.keys();
    if (again.isEmpty())
        return;
    values = p.wholeValues;
    r = m_conn->execPositional(aggregatesStatement(again, p.whole.text, values), values);
    for (int i = 0; i < again.size(); ++i)
        p.aggregates.insert(again[i], r.isNull(0, i + 1) ? Cell() : Cell(QByteArray(PQgetvalue(r.get(), 0, i + 1))));
}

// Of a paged query over a table of its keys: the condition that keeps "s" to the rows it numbers.
QString Query::numberedCondition() const
{
    if (!m_pages || m_pages->keyed.isEmpty())
        return {};
    return QStringLiteral("s.") + quoteName(m_fields[static_cast<size_t>(m_pages->keys.front())]->m_name)
           + QStringLiteral(" in (select k from ") + m_pages->keyed + u')';
}

// One pass over the rows for the count and every sum asked at once (the sums of the rows the
// filter lets through); the filter's values are appended to `values`.
QString Query::aggregatesStatement(const QStringList& wanted, const QString& whole, std::vector<Bound>& values) const
{
    QStringList columns{QStringLiteral("count(*)::text")};
    const QString shown = filterCondition(values);
    // The filter decided once a row, not once a sum (a value filter of a column the view computes
    // costs its expression every time): the lateral row is kept apart from the sums by its offset.
    for (const QString& sum : wanted)
        columns << aggregateSql(sum, shown.isEmpty() ? QString() : QStringLiteral("fiscal_f.mostrada"));
    QString sql = QStringLiteral("select ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" from (") + whole
                  + QStringLiteral("\n) s");
    if (!shown.isEmpty())
        sql += QStringLiteral(" cross join lateral (select coalesce(") + shown
               + QStringLiteral(", false) as mostrada offset 0) fiscal_f");
    if (m_pages && m_pages->rowsAdded)
        sql += QStringLiteral(" where ") + numberedCondition();
    return sql;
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

} // namespace db
