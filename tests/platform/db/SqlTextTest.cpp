/*
 * Exercises two functions that read SQL text without running it. parseSql swaps named parameters
 * for numbered placeholders and returns the names in placeholder order, leaving colons inside
 * literals, comments and quoted identifiers alone. splitModify takes a plain update apart into
 * head, assignments and condition, and returns an empty optional for other shapes. Both tests are
 * tables of input and expected text, so a new rule is covered by adding a row.
 */
#include "db/SqlText.h"

#include <gtest/gtest.h>

namespace {

// The position in names gives the placeholder number: names[0] belongs to $1, names[1] to $2.
struct Case {
    const char* sql;
    const char* expected;
    std::vector<QString> names;
};

class ParseSql : public ::testing::TestWithParam<Case> {};

TEST_P(ParseSql, PlaceholdersAndLiterals)
{
    const Case& c = GetParam();
    const db::ParsedSql p = db::parseSql(QString::fromUtf8(c.sql));
    EXPECT_EQ(p.text.toStdString(), c.expected);
    // Stops here on a wrong count, because the loop below indexes p.names by the expected size.
    ASSERT_EQ(p.names.size(), static_cast<qsizetype>(c.names.size()));
    for (size_t i = 0; i < c.names.size(); ++i)
        EXPECT_EQ(p.names[static_cast<qsizetype>(i)], c.names[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseSql,
    ::testing::Values(
        // one name three times takes one placeholder; names compare case-insensitively
        Case{"select :a, :b where x = :A or y = :a", "select $1, $2 where x = $1 or y = $1", {"a", "b"}},
        Case{"select x::numeric, :p::text from t", "select x::numeric, $1::text from t", {"p"}},
        Case{"select ':notaparam' || :p", "select ':notaparam' || $1", {"p"}},
        Case{"select 'it''s :no' , :p", "select 'it''s :no' , $1", {"p"}},
        Case{"select E'a\\' :no' , :p", "select E'a\\' :no' , $1", {"p"}},
        Case{"select 1 -- :comment\n, :p", "select 1 -- :comment\n, $1", {"p"}},
        Case{"select /* :c /* nested :d */ still :e */ :p", "select /* :c /* nested :d */ still :e */ $1", {"p"}},
        Case{"do $$ begin x := :y; end $$", "do $$ begin x := :y; end $$", {}},
        Case{"do $body$ :y $x$ $body$, :p", "do $body$ :y $x$ $body$, $1", {"p"}},
        Case{"select \"Col:x\", :p", "select \"Col:x\", $1", {"p"}},
        Case{"select :1 from t where k = :1", "select $1 from t where k = $1", {"1"}},
        Case{"x := 1; y = :OLD_CODE and :CODE", "x := 1; y = $1 and $2", {"OLD_CODE", "CODE"}},
        Case{"select a::: b", "select a::: b", {}},
        Case{"/*CRITERIO-A(R) and :hidden CRITERIO-A(R)*/ select ::p", "/*CRITERIO-A(R) and :hidden CRITERIO-A(R)*/ select ::p", {}}));

// A modify statement taken apart (assignments "column=expression", the parameter of those that are one
// alone marked with *), or "none" when its shape is not the plain one.
TEST(SplitModify, AssignmentsConditionOrNone)
{
    struct Row {
        const char* sql;
        const char* expected;
    };
    // Commas inside a literal or a call do not split: X = 'a, b = c', Y = f(:P, :Q) gives two
    // assignments. Comments and the closing semicolon do not reach the parts. An update without a
    // where counts as not plain, as do from, returning and a column list in parentheses.
    const Row rows[] = {
        {"update t set a = :A, b = :Código -- who\n, c = coalesce(:C, 0) where id = :OLD_ID",
         "update t|a=:A*|b=:Código*|c=coalesce(:C, 0)|id = :OLD_ID"},
        {"UPDATE /*PRG# 1*/ T\n   SET X = 'a, b = c', Y = f(:P, :Q)\n WHERE K = :OLD_K;", "UPDATE            T|X='a, b = c'|Y=f(:P, :Q)|K = :OLD_K"},
        {"update t set \"Valor\" = :V where k = :OLD_K", "update t|\"Valor\"=:V*|k = :OLD_K"},
        {"with d as (delete from m) insert into m select 1", "none"},
        {"update t set a = b.x from b where t.k = b.k", "none"},
        {"update t set (a, b) = (:A, :B) where k = :OLD_K", "none"},
        {"update t set a = :A where k = :OLD_K returning a", "none"},
        {"update t set a = :A", "none"},
    };
    for (const Row& r : rows) {
        const std::optional<db::ModifyParts> p = db::splitModify(QString::fromUtf8(r.sql));
        QString got = QStringLiteral("none");
        if (p) {
            QStringList parts{p->head};
            for (const auto& a : p->assignments)
                parts << a.column + u'=' + a.expression + (a.parameter.isEmpty() ? QString() : QStringLiteral("*"));
            parts << p->condition;
            got = parts.join(u'|');
        }
        EXPECT_EQ(got.toStdString(), r.expected) << r.sql;
    }
}

} // namespace
