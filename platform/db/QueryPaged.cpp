// A paged query: its rows read a page at a time as they are reached, the changes posted kept by
// key.
#include "db/Query.h"
#include "db/QueryPrivate.h"

#include <algorithm>
#include <list>
#include <map>
#include <utility>

namespace db {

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

// The filter's condition with its values, as one text: whether two filters let the same rows through.
QString Query::filterSignature() const
{
    std::vector<Bound> values;
    QString text = filterCondition(values);
    for (const Bound& b : values)
        text += u'\0' + QString::number(b.type) + u':' + QString::fromLatin1(b.data ? b.data->toHex() : QByteArray());
    return text;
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

QByteArray Query::keyOf(const Row& row) const
{
    QByteArray key;
    for (int k : m_pages->keys) {
        const Cell& c = static_cast<size_t>(k) < row.size() ? row[static_cast<size_t>(k)] : Cell();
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
    if (!m_pages) {
        if (!keepOrder)
            m_filteredRows.reset();
        return;
    }
    // The keys numbered first, the one long statement here: cancelled, it leaves the rows shown,
    // the filter's rows and the count as they were (and the screen shows them meanwhile).
    bool numbered = false;
    if (!keepOrder)
        m_pages->jumped = false;
    if (!keepOrder || m_pages->keyed.isEmpty() || !keysHeld()) {
        if (keysHeld())
            numbered = declareKeys();
        else
            dropKeys(m_conn, m_pages->keyed);
    }
    if (!keepOrder)
        m_filteredRows.reset();
    m_pages->pages.clear();
    m_pages->recent.clear();
    m_pages->lastKeys.clear();
    if (!numbered)
        m_pages->count = -1;
    m_pages->aggregates.clear();
    closeHeld(m_conn, m_pages->held);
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

bool Query::farFromPagesRead(int page) const
{
    // As keysHeld() with a table of the keys: one key, no rows held, no transaction open.
    const Pages& p = *m_pages;
    if (holdPages || !m_orderField.isEmpty() || !m_valueFilters.empty() || keyFields.size() != 1 || !m_conn
        || m_conn->inTransaction() || page <= 0)
        return false;
    auto known = p.lastKeys.lower_bound(page);
    const int after = known == p.lastKeys.begin() ? -1 : std::prev(known)->first;
    return page - after - 1 >= kFarPages;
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
            // Gone with a transaction that failed (else closed): the pages are read as without
            // from now on.
            closeHeld(m_conn, p.held);
            if (m_conn->inTransaction())
                throw;
        }
    }
    std::vector<Row> rows;
    bool byKeys = false; // the page counts its rows itself
    if (p.held.isEmpty() && p.keyed.isEmpty() && farFromPagesRead(page)) {
        // In the order of the key alone a page far from those read is read past its offset, a
        // pass over every row before it (Ctrl+End over a month: seconds a hundred thousand
        // rows): the keys are numbered once instead, and every page read by its numbers.
        Query& self = *const_cast<Query*>(this);
        p.jumped = true;
        if (self.declareKeys()) {
            // The pages read by offset go, but the current record's, which its cells are read
            // from (as when pages are let go for others).
            const int current = m_cur >= 0 ? m_cur / pageRows : -1;
            std::erase_if(p.pages, [current](const auto& kv) { return kv.first != current; });
            p.recent.remove_if([current](int k) { return k != current; });
            p.lastKeys.clear();
        } else {
            p.jumped = false;
        }
    }
    if (!p.keyed.isEmpty()) {
        try {
            rows = pageByKeys(page);
            byKeys = true;
        } catch (const Error&) {
            dropKeys(m_conn, p.keyed);
            if (m_conn->inTransaction())
                throw;
        }
    }
    if (p.held.isEmpty() && p.keyed.isEmpty()) {
        std::vector<Bound> values;
        const QString sql = pageStatement(page, p, values);
        r = m_conn->execPositional(sql, values);
    }
    if (!byKeys)
        const_cast<Query*>(this)->loadRowsInto(r, rows);
    for (Row& row : rows) {
        if (row.empty())
            continue; // the place of a row gone
        if (!p.changes.isEmpty())
            const_cast<Query*>(this)->showKeptChange(row);
        const_cast<Query*>(this)->calcInto(row, page * pageRows);
    }
    if (!rows.empty() && !byKeys) {
        // In bytes of their own: kept after the page goes, a cell of it would hold the whole page.
        Row key;
        for (int k : p.keys)
            key.push_back(rows.back()[static_cast<size_t>(k)]);
        p.lastKeys[page] = ownCopy(key);
    }
    if (!byKeys && static_cast<int>(rows.size()) < pageRows && (p.count < 0 || !rows.empty()))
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

bool Query::rowAtHand(int row) const
{
    if (!m_pages)
        return true;
    return row >= 0 && m_pages->pages.count(row / pageRows) > 0;
}

bool Query::rowGone(int row) const
{
    if (!m_pages || row < 0 || pageRows <= 0)
        return false;
    if (!m_pages->keyed.isEmpty() && !m_pages->holes.empty()) {
        // By its number: its page may have been let go since.
        const qint64 n = numberAt(row);
        return std::find(m_pages->holes.begin(), m_pages->holes.end(), n) != m_pages->holes.end();
    }
    const auto it = m_pages->pages.find(row / pageRows);
    const size_t i = static_cast<size_t>(row % pageRows);
    return it != m_pages->pages.end() && i < it->second.size() && it->second[i].empty();
}

void Query::rowsChangedInDatabase(const QStringList& changedFields, qint64 shownRows)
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
    // The filter letting the same rows through, the sums of fields the statement did not change
    // stand: only the count (which finds rows other sessions took away or added) and the changed
    // ones are read again.
    QHash<QString, Cell> kept;
    if (keepOrder)
        for (auto it = m_pages->aggregates.cbegin(); it != m_pages->aggregates.cend(); ++it)
            if (!changedFields.contains(it.key().section(u':', 1, 1), Qt::CaseInsensitive))
                kept.insert(it.key(), it.value());
    // The statement read every row shown in its own snapshot: the count it made stands. Over a
    // table of keys kept it read the numbered rows still there, which tells those gone; over one
    // let go now, every row (shownRowsSql's `readAgain`).
    const bool counted = shownRows >= 0 && keepOrder && !m_pages->rowsAdded;
    const QString keyed = m_pages->keyed;
    const int countBefore = m_pages->count;
    resetPages(keepOrder);
    if (counted && m_pages->count < 0) {
        if (!m_valueFilters.empty()) {
            // Under a filter the count is of every row numbered, a pass over the month: when the
            // statement found every row the filter shows, none of them is gone (a row gone among
            // the others is found once the filter is cleared).
            if (!keyed.isEmpty() && m_pages->keyed == keyed && countBefore >= 0 && m_filteredRows
                && shownRows == static_cast<qint64>(m_filteredRows->size()))
                m_pages->count = countBefore;
        } else if (m_pages->keyed.isEmpty()) {
            m_pages->count = static_cast<int>(shownRows);
        } else if (m_pages->keyed == keyed) {
            numberedRowsCounted(shownRows);
        }
    }
    m_pages->aggregates.insert(kept);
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
    const QString field = std::exchange(m_orderField, fieldName);
    const bool desc = std::exchange(m_orderDesc, descending);
    if (active() && m_pages) {
        const QString keyed = m_pages->keyed;
        try {
            reread(true); // another order of the same rows: their count and sums stand
        } catch (...) {
            // Cancelled before the keys were numbered again: the rows stay in the order before.
            if (m_pages && m_pages->keyed == keyed) {
                m_orderField = field;
                m_orderDesc = desc;
            }
            throw;
        }
    }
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
    if (m_pages) {
        m_pages->aggregates.clear();
        m_pages->keyedShown.clear();
        // The rows found gone under the old filter kept their places: no longer.
        Pages& p = *m_pages;
        if (!p.holes.empty()) {
            p.gone.insert(p.gone.end(), p.holes.begin(), p.holes.end());
            std::sort(p.gone.begin(), p.gone.end());
            p.gone.erase(std::unique(p.gone.begin(), p.gone.end()), p.gone.end());
            p.holes.clear();
            p.pages.clear();
            p.recent.clear();
            p.count = static_cast<int>(p.numbered - static_cast<qint64>(p.gone.size()));
            m_cur = std::min(m_cur, p.count - 1);
        }
    }
}

void Query::applyFilterValues(const QString& fieldName, const std::vector<Cell>& values, const QString& form,
                              const QStringList& sums)
{
    if (!active() || !m_pages) {
        setFilterValues(fieldName, values, form);
        return;
    }
    const std::vector<ValueFilter> filters = m_valueFilters;
    const std::optional<std::vector<int>> rows = m_filteredRows;
    const auto aggregates = m_pages->aggregates;
    const QString keyed = m_pages->keyed, shown = m_pages->keyedShown;
    setFilterValues(fieldName, values, form);
    if (!m_pages->rowsAdded && !m_valueFilters.empty() && !m_filteredRows) {
        // The sums read beside the numbering by a helper session (they read no mark and no key of
        // this session's), then taken by prepareAggregates as the same statement.
        QStringList wanted;
        for (const QString& sum : sums)
            if (!m_pages->aggregates.contains(sum.toLower()) && !wanted.contains(sum.toLower()))
                wanted << sum.toLower();
        std::vector<Bound> v = m_pages->wholeValues;
        try {
            const QString sql = aggregatesStatement(wanted, m_pages->whole.text, v);
            m_conn->announce(sql, v);
        } catch (const Error&) {
            // a sum of a field the statement lacks: prepareAggregates says so
        }
    }
    try {
        if (!m_valueFilters.empty())
            (void)filteredRows();
        prepareAggregates(sums);
    } catch (...) {
        m_valueFilters = filters;
        m_filteredRows.reset();
        if (m_pages->keyed == keyed) {
            // Numbered as before: what the filter before let through stands as it was read.
            m_filteredRows = rows;
            m_pages->aggregates = aggregates;
            m_pages->keyedShown = shown;
        } else {
            m_pages->aggregates.clear();
            m_pages->keyedShown.clear();
        }
        throw;
    }
}

void Query::clearFilterValues()
{
    if (m_valueFilters.empty())
        return;
    const QString field = m_valueFilters.front().field;
    m_valueFilters.erase(m_valueFilters.begin() + 1, m_valueFilters.end());
    setFilterValues(field, {});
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

} // namespace db
