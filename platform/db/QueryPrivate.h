#pragma once

// What the files of Query share of a paged query's state; not for Query's users.

#include "db/Query.h"

#include <list>
#include <map>

namespace db {

// A name of the program's own (a field of the statement) as an SQL identifier.
inline QString quoteName(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// A row whose cells own their bytes (those of a page share the page's buffer).
inline std::vector<Cell> ownCopy(const std::vector<Cell>& row)
{
    std::vector<Cell> out;
    out.reserve(row.size());
    for (const Cell& c : row)
        out.push_back(c ? Cell(QByteArray(c->constData(), c->size())) : Cell());
    return out;
}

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
    QString keyedByKey;        // the table of keys once indexed by key too (for a stream)
    // The filter (its condition and values) whose rows the table's column "f" marks, made with
    // the numbers; the first numbering of those rows reads it (later ones go over the statement,
    // which sees what other sessions did since).
    QString keyedShown;
    // What became of the numbered rows since (another session deleted them or moved them out of
    // the statement's rows): the rows are shown by their numbers with these left out.
    qint64 numbered = 0;       // rows the table numbers
    std::vector<qint64> gone;  // numbers whose rows are gone and take no place, ascending
    std::vector<qint64> holes; // gone under a value filter, whose numbers keep their places
    bool rowsAdded = false;    // the statement returns rows the table does not number
    bool jumped = false;       // the keys numbered in their own order, for a page far from those read
};

// Ends what a paged query holds on the server (its cursor, its table of keys), unless a failed
// transaction or a lost connection stands in the way (the session's end takes it then).
void closeHeld(Connection* conn, QString& name);
void dropKeys(Connection* conn, QString& name);

} // namespace db
