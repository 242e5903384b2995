// Layout codes of a period (VERSAO_EFD, VERSAO_PGVAT, VERSAO_DIEF of the period list): the EFD
// code picks the generator window, so a wrong year boundary opens the wrong layout.

#include "TestDatabase.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <optional>

namespace {

using fiscaltest::TestDatabase;

// As the period list reads it: the first three characters of the function's result.
QVariant efdCode(db::Connection& c, const QVariant& start)
{
    return c.selectValue(QStringLiteral("select substr(pkg_apuracao_icms.buscaversaoefdfiscal(:d), 1, 3)"),
                         {{QStringLiteral("d"), start}});
}

TEST(LayoutVersion, EfdCodeAtTheBoundariesOfThePublishedLayouts)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    struct Case {
        QDate start;
        std::optional<const char*> code;
    } cases[] = {
        {QDate(2008, 12, 31), std::nullopt}, // before the EFD
        {QDate(2009, 1, 1), "002"},
        {QDate(2009, 12, 31), "002"},
        {QDate(2010, 1, 1), "003"},
        {QDate(2011, 12, 31), "004"},
        {QDate(2012, 1, 1), "005"},
        {QDate(2012, 6, 15), "005"},
        {QDate(2012, 6, 30), "005"},
        {QDate(2012, 7, 1), "006"},
        {QDate(2012, 12, 31), "006"},
        {QDate(2024, 12, 31), "018"},
        {QDate(2025, 1, 1), "019"},
        {QDate(2025, 12, 31), "019"},
        {QDate(2026, 1, 1), "020"},  // Ato COTEPE/ICMS 79/2025
        {QDate(2026, 12, 31), "020"},
        {QDate(2027, 1, 1), "021"},  // Ato COTEPE/ICMS 69/2026
        {QDate(2031, 3, 1), "021"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString());
        const QVariant v = efdCode(*conn, c.start);
        if (c.code)
            EXPECT_EQ(v.toString(), QString::fromLatin1(*c.code));
        else
            EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
    }
}

TEST(LayoutVersion, EfdCodeOfEveryYearFrom2013)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const std::pair<int, const char*> years[] = {
        {2013, "007"}, {2014, "008"}, {2015, "009"}, {2016, "010"}, {2017, "011"}, {2018, "012"},
        {2019, "013"}, {2020, "014"}, {2021, "015"}, {2022, "016"}, {2023, "017"}, {2024, "018"},
    };
    for (const auto& [year, code] : years) {
        SCOPED_TRACE(year);
        EXPECT_EQ(efdCode(*conn, QDate(year, 1, 1)).toString(), QString::fromLatin1(code));
        EXPECT_EQ(efdCode(*conn, QDate(year, 12, 31)).toString(), QString::fromLatin1(code));
    }
}

TEST(LayoutVersion, EfdCodeTakesDateTimesAndDateTexts)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    // the last second of June 2012 is still June
    EXPECT_EQ(efdCode(*conn, QDateTime(QDate(2012, 6, 30), QTime(23, 59, 59))).toString(), QStringLiteral("005"));
    EXPECT_EQ(efdCode(*conn, QDateTime(QDate(2012, 7, 1), QTime(0, 0))).toString(), QStringLiteral("006"));
    // a date bound as text "dd/mm/yyyy", read with the session's day-month order
    EXPECT_EQ(efdCode(*conn, QStringLiteral("30/06/2012")).toString(), QStringLiteral("005"));
    EXPECT_EQ(efdCode(*conn, QStringLiteral("01/07/2012")).toString(), QStringLiteral("006"));
    EXPECT_EQ(efdCode(*conn, QStringLiteral("31/12/2024")).toString(), QStringLiteral("018"));
    EXPECT_EQ(efdCode(*conn, QStringLiteral("01/01/2025")).toString(), QStringLiteral("019"));
    EXPECT_TRUE(efdCode(*conn, QVariant()).isNull());
}

TEST(LayoutVersion, PeriodListColumnsOfTheDemoPeriods)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    // The three computed columns as the period list selects them (the DIEF one over the
    // truncated start date).
    const db::Result r = conn->exec(QStringLiteral(
        "select substr(pkg_apuracao_icms.buscaversaoefdfiscal(a.data_inicial), 1, 3),"
        "       substr(pkg_apuracao_icms.buscaversaopgvat(a.data_inicial), 1, 3),"
        "       substr(pkg_apuracao_icms.buscaversaodief(date_trunc('day', a.data_inicial)), 1, 8)"
        "  from tresk_fis.apuracao_icms a"
        " where a.data_inicial = date '2024-12-01'"));
    ASSERT_EQ(r.rows(), 3);
    for (int i = 0; i < r.rows(); ++i) {
        EXPECT_EQ(r.text(i, 0), QStringLiteral("018"));
        EXPECT_EQ(r.text(i, 1), QStringLiteral("01"));
        EXPECT_EQ(r.text(i, 2), QStringLiteral("DIEF2024"));
    }
}

TEST(LayoutVersion, PgvatAndDiefCodes)
{
    FISCAL_REQUIRE_DB();
    auto conn = TestDatabase::instance().connect();
    const QString pgvat = QStringLiteral("select pkg_apuracao_icms.buscaversaopgvat(:d)");
    const QString dief = QStringLiteral("select pkg_apuracao_icms.buscaversaodief(:d)");
    // the PGVAT window opens only for "01"
    EXPECT_EQ(conn->selectValue(pgvat, {{QStringLiteral("d"), QDate(2012, 3, 1)}}).toString(), QStringLiteral("01"));
    EXPECT_EQ(conn->selectValue(pgvat, {{QStringLiteral("d"), QDate(2025, 1, 1)}}).toString(), QStringLiteral("01"));
    EXPECT_TRUE(conn->selectValue(pgvat, {{QStringLiteral("d"), QVariant()}}).isNull());
    // eight characters, the year of the period, also on the last day of a year
    EXPECT_EQ(conn->selectValue(dief, {{QStringLiteral("d"), QDate(2025, 3, 1)}}).toString(), QStringLiteral("DIEF2025"));
    EXPECT_EQ(conn->selectValue(dief, {{QStringLiteral("d"), QDateTime(QDate(2023, 12, 31), QTime(23, 0))}}).toString(),
              QStringLiteral("DIEF2023"));
    EXPECT_TRUE(conn->selectValue(dief, {{QStringLiteral("d"), QVariant()}}).isNull());
}

} // namespace
