#include "GlobalRoutines.h"
#include "RoutinesFixture.h"
#include "db/Query.h"

namespace {

using routinestest::RoutinesTest;

QStringList paramNames(db::Query& q)
{
    QStringList names;
    for (const db::Param& p : q.params())
        names << p.name();
    return names;
}

const QString kCriterioA = QStringLiteral(
    "/*CRITERIO-A(I)*/,TO_CHAR(MIN(X.DT_INI_OP), 'ddmmyyyy') DT_INI_OP/*CRITERIO-A(F)*/");
const QString kCriterioAOff = QStringLiteral(
    "/*CRITERIO-A(R),TO_CHAR(MIN(X.DT_INI_OP), 'ddmmyyyy') DT_INI_OPCRITERIO-A(R)*/");

struct SectionCase {
    const char* name;
    QString sql;
    QStringList names;
    bool enable;
    QString expected;
};

TEST(OptionalSections, SwitchingRewritesTheMarkersAndTheColons)
{
    const std::vector<SectionCase> cases = {
        {"off: end marker right after the last character", kCriterioA, {"CRITERIO-A"}, false, kCriterioAOff},
        {"on again: the exact earlier text", kCriterioAOff, {"CRITERIO-A"}, true, kCriterioA},
        {"off: a parameter gets a doubled colon",
         "select 1 /*B(I)*/and d >= :ini/*B(F)*/ where e = :emp", {"B"}, false,
         "select 1 /*B(R)and d >= ::iniB(R)*/ where e = :emp"},
        {"on: the doubled colon goes back", "select 1 /*B(R)and d >= ::iniB(R)*/ where e = :emp", {"B"}, true,
         "select 1 /*B(I)*/and d >= :ini/*B(F)*/ where e = :emp"},
        {"off: a cast doubles as well", "/*C(I)*/x::numeric/*C(F)*/", {"C"}, false, "/*C(R)x::::numericC(R)*/"},
        {"on: and comes back", "/*C(R)x::::numericC(R)*/", {"C"}, true, "/*C(I)*/x::numeric/*C(F)*/"},
        {"every section of the name", "/*A(I)*/:a/*A(F)*/ and /*A(I)*/:b/*A(F)*/", {"A"}, false,
         "/*A(R)::aA(R)*/ and /*A(R)::bA(R)*/"},
        {"several names, others untouched",
         "/*A(I)*/1/*A(F)*/ /*B(I)*/2/*B(F)*/ /*C(I)*/3/*C(F)*/", {"A", "C"}, false,
         "/*A(R)1A(R)*/ /*B(I)*/2/*B(F)*/ /*C(R)3C(R)*/"},
        {"on for an active section changes nothing", kCriterioA, {"CRITERIO-A"}, true, kCriterioA},
        {"off for an inactive section changes nothing", kCriterioAOff, {"CRITERIO-A"}, false, kCriterioAOff},
        {"names are case-sensitive", kCriterioA, {"criterio-a"}, false, kCriterioA},
        {"a similar name is another name", kCriterioA, {"CRITERIO-"}, false, kCriterioA},
        {"no end marker", "/*A(I)*/ x = :a", {"A"}, false, "/*A(I)*/ x = :a"},
        {"an end marker before the start marker is not the section's", "/*A(F)*/ x /*A(I)*/ y", {"A"}, false,
         "/*A(F)*/ x /*A(I)*/ y"},
        {"colons outside the section stay", "a = :p /*A(I)*/b = :q/*A(F)*/ c = :r", {"A"}, false,
         "a = :p /*A(R)b = ::qA(R)*/ c = :r"},
    };
    db::Connection conn; // no database needed: only the text changes
    for (const SectionCase& c : cases) {
        db::Query q(conn, c.sql);
        fiscal::AlternaBlocosSQL(q, c.names, c.enable);
        EXPECT_EQ(q.sql(), c.expected) << c.name;
    }
}

TEST(OptionalSections, ParametersOfAnInactiveSectionAreNotTheQuerys)
{
    db::Connection conn;
    db::Query q(conn, QStringLiteral("select * from t where e = :emp /*P(I)*/and d between :ini and :fim/*P(F)*/"));
    q.paramByName(QStringLiteral("emp")).setAsInteger(7);
    q.paramByName(QStringLiteral("ini")).setAsString(QStringLiteral("01/01/2024"));
    EXPECT_EQ(paramNames(q), (QStringList{"emp", "ini", "fim"}));

    fiscal::AlternaBlocosSQL(q, {QStringLiteral("P")}, false);
    EXPECT_EQ(paramNames(q), QStringList{"emp"});
    EXPECT_EQ(q.paramByName(QStringLiteral("emp")).value().toInt(), 7) << "values survive by name";

    fiscal::AlternaBlocosSQL(q, {QStringLiteral("P")}, true);
    EXPECT_EQ(paramNames(q), (QStringList{"emp", "ini", "fim"}));
    EXPECT_EQ(q.paramByName(QStringLiteral("emp")).value().toInt(), 7);
}

TEST_F(RoutinesTest, TheServerReadsBothForms)
{
    db::Query q(db(), QStringLiteral("select 1 as um /*EXTRA(I)*/, cast(:valor as integer)::text as extra, "
                                     "'10:30' as hora/*EXTRA(F)*/"));
    fiscal::AlternaBlocosSQL(q, {QStringLiteral("EXTRA")}, false);
    q.open();
    EXPECT_EQ(q.fieldCount(), 1);
    EXPECT_EQ(q.paramCount(), 0);

    fiscal::AlternaBlocosSQL(q, {QStringLiteral("EXTRA")}, true);
    EXPECT_FALSE(q.active()) << "rewriting the text closes the query";
    q.paramByName(QStringLiteral("valor")).setAsInteger(5);
    q.open();
    ASSERT_EQ(q.fieldCount(), 3);
    EXPECT_EQ(q[QStringLiteral("extra")].asString(), QStringLiteral("5"));
    EXPECT_EQ(q[QStringLiteral("hora")].asString(), QStringLiteral("10:30"));
}

} // namespace
