// A query's statements sent to a helper session before it opens.
#include "db/Query.h"
#include "db/QueryPrivate.h"

namespace db {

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

} // namespace db
