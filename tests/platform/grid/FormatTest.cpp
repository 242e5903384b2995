/*
 * Checks the conversions between stored values and the text a grid or an edit shows: numbers and
 * dates to display text, edit masks to line edit masks, and typed numbers back to plain decimal
 * text. Each check is a table of inputs and expected texts run through one function of the grid
 * namespace, with no database or widget involved. The numeric table is a parameterized suite, so
 * each row is reported as its own test; the others loop inside a single test and print the failing
 * input.
 */
#include "grid/Format.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    // Up to three sections split by semicolons: positive, negative, zero. With a negative section
    // the number loses its own minus, so -5 under "#,##0.00;(#,##0.00)" gives "(5,00)".
    const char* format;
    // Kept as text so the amount never passes through a double, which could not hold the 20-digit
    // case exactly.
    const char* value;
    const char* expected;
};

class NumberFormat : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormat, BrazilianSeparatorsAndHalfAwayFromZero)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(grid::formatNumber(QString::fromUtf8(c.format), QString::fromUtf8(c.value)), QString::fromUtf8(c.expected))
        << c.format << " / " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormat,
    ::testing::Values(NumberCase{",0.00", "1234567.891", "1.234.567,89"}, NumberCase{",0.00", "0", "0,00"},
                      NumberCase{",0.00", "-1234.5", "-1.234,50"},
                      // rounding that removes the sign leaves no "-0"
                      NumberCase{",0.00", "-0.004", "0,00"}, NumberCase{",0.00", "999.995", "1.000,00"},
                      NumberCase{"0.00", "2.675", "2,68"}, NumberCase{"0", "2.5", "3"}, NumberCase{"0", "-2.5", "-3"},
                      NumberCase{"Total:,0", "1234", "Total:1.234"}, NumberCase{"Total:,0", "-5", "Total:-5"},
                      NumberCase{"#,##0.00", "12", "12,00"}, NumberCase{"0.##", "2.5", "2,5"},
                      NumberCase{"0.##", "2", "2"}, NumberCase{"#.##", "0.5", ",5"}, NumberCase{"000", "7", "007"},
                      NumberCase{"0.00' kg'", "3", "3,00 kg"}, NumberCase{"#,##0.00;(#,##0.00)", "-5", "(5,00)"},
                      NumberCase{"0.00;-0.00;\"zero\"", "0", "zero"}, NumberCase{",0", "1e3", "1.000"},
                      // a 20-digit amount stays exact
                      NumberCase{",0.00", "12345678901234567890.125", "12.345.678.901.234.567.890,13"}));

TEST(NumberFormatDouble, UsesTheShortestDecimalOfTheValue)
{
    // 2.675 is 2.67499999... in binary; the grid rounds the number the user sees.
    EXPECT_EQ(grid::formatNumber(QStringLiteral(",0.00"), 2.675), QStringLiteral("2,68"));
    // A value this small is usually written with an exponent; it has to be expanded to plain
    // digits before rounding to three places gives zero.
    EXPECT_EQ(grid::formatNumber(QStringLiteral("0.000"), 1e-7), QStringLiteral("0,000"));
    EXPECT_EQ(grid::decimalTextOf(1.5e-5), QStringLiteral("0.000015"));
    EXPECT_EQ(grid::decimalTextOf(-1234.5), QStringLiteral("-1234.5"));
}

TEST(DateFormat, TokensAsTheWindowsWriteThem)
{
    // Day, month, minute, second and millisecond are single digits so that padded and unpadded
    // tokens give different texts. Month 3 and minute 5 differ too, which shows that "mm" means
    // minutes once it follows the hours.
    const QDateTime t(QDate(2026, 3, 1), QTime(14, 5, 9, 7));
    struct {
        const char* format;
        const char* expected;
    } rows[] = {{"dd/mm/yyyy", "01/03/2026"},
                {"dd/mm/yyyy hh:mm:ss", "01/03/2026 14:05:09"},
                {"hh:nn", "14:05"},
                {"d/m/yy", "1/3/26"},
                {"mmm/yyyy", "mar/2026"},
                {"'Dia' dd", "Dia 01"},
                {"hh:nn:ss.zzz", "14:05:09.007"}};
    for (const auto& r : rows)
        EXPECT_EQ(grid::formatDateTime(QString::fromUtf8(r.format), t), QString::fromUtf8(r.expected)) << r.format;
}

// The digit codes swap meaning: 0 is required in the edit mask but optional in a Qt input mask,
// and 9 the reverse. The leading "!" and the middle field leave no trace in the result, while the
// last field becomes the blank character after the semicolon. An empty mask stays empty, without a
// blank character.
TEST(EditMask, TheSuitesMasksAsLineEditMasks)
{
    struct {
        const char* editMask;
        const char* inputMask;
    } rows[] = {{"!99/99/0000;1;_", "00/00/9999;_"},   // optional day and month digits, required year
                {"00000-000;0;_", "99999-999;_"},      // required digits, literal hyphen
                {">LL;1; ", ">AA; "},                  // capitals, two letters
                {"!(99) 0000-0000;1;_", "(00) 9999-9999;_"},
                {"\\D\\0a;1;_", "\\D\\0n;_"},        // escaped mask characters stay literal
                {"", ""}};
    for (const auto& r : rows)
        EXPECT_EQ(grid::inputMaskOf(QString::fromUtf8(r.editMask)), QString::fromUtf8(r.inputMask)) << r.editMask;
}

// Numbers are typed the way the windows show amounts ("." groups thousands, "," marks the
// decimals); a dot that cannot be a thousands separator is the decimal point.
TEST(NumeroDigitado, ThousandsSeparatorsAreTakenWhereTheyGroupThousands)
{
    struct Caso {
        const char* digitado;
        const char* numero; // what the field is given
        // True for a whole-number field: "1.234" still loses its separator, but "1.234,5" comes
        // back as typed instead of becoming 1234.5.
        bool inteiro;
    } casos[] = {
        {"1.234,56", "1234.56", false},     {"1234,56", "1234.56", false},   {"1234.56", "1234.56", false},
        {"1.234", "1234", false},           {"12.345.678,9", "12345678.9", false},
        {"-1.234,56", "-1234.56", false},   {" 1.234,5 ", "1234.5", false},  {",5", "0.5", false},
        {"0.500", "0.500", false},          {"12.5", "12.5", false},         {"1.2345", "1.2345", false},
        {"1.23,45", "1.23,45", false},      {"12.34.567,8", "12.34.567,8", false},
        {"1.234.56", "1.234.56", false},    {"4a5,0x", "4a5,0x", false},     {",", ",", false},
        {"2.5", "2.5", false},              {"1,2,3", "1,2,3", false},       {"-3,5", "-3.5", false},
        {"1.234", "1234", true},            {"1.234,5", "1.234,5", true},    {"17", "17", true},
    };
    // Text that does not read as a number, such as "1.23,45" with its group of two, is expected
    // back unchanged, not emptied or partly converted.
    for (const Caso& c : casos)
        EXPECT_EQ(grid::numberText(QString::fromLatin1(c.digitado), c.inteiro), QString::fromLatin1(c.numero))
            << c.digitado;
}

} // namespace
