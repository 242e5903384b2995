#pragma once

#include <QString>
#include <QStringList>

namespace db {

// A statement with ":name" parameters turned into PostgreSQL's "$n" placeholders.
// One placeholder per distinct name (names compare case-insensitively), however often it occurs.
// Not parameters: anything inside '...' strings, "..." identifiers, -- and /* */ comments,
// $tag$ ... $tag$ bodies, and "::" (a cast, or a colon written doubled on purpose).
struct ParsedSql {
    QString text;           // the statement with $1, $2, ...
    QStringList names;      // parameter names in order of first occurrence, as written
};

// `first`: the number of the first placeholder (a statement put inside another that binds values before it).
ParsedSql parseSql(const QString& sql, int first = 1);

} // namespace db
