#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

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

namespace db {

// An "UPDATE table SET col = expr, ... WHERE cond" statement taken apart at its top level (comments
// dropped), so that a write can keep to the columns it changes. None for any other shape (a WITH, a
// FROM, a RETURNING, a list of columns set together).
struct ModifyParts {
    struct Assignment {
        QString column;
        QString expression;
        QString parameter; // the name when the expression is one ":name" alone, else empty
    };
    QString head;      // "UPDATE table"
    std::vector<Assignment> assignments;
    QString condition; // what follows WHERE
};
std::optional<ModifyParts> splitModify(const QString& sql);

} // namespace db
