#include "report/Format.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* mask;
    const char* value; // exact decimal text, as PostgreSQL sends numeric
    const char* expected;
};

class NumberMasks : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberMasks, FormatExactDecimals)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(report::formatDecimal(QString::fromUtf8(c.mask), QString::fromUtf8(c.value)), QString::fromUtf8(c.expected))
        << c.mask << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberMasks,
    ::testing::Values(NumberCase{"#,0.00", "1234.5", "1.234,50"}, NumberCase{"#,0.00", "-1234.567", "-1.234,57"},
                      NumberCase{"#,0.00", "0", "0,00"}, NumberCase{"#,0.00", "1234567890.1", "1.234.567.890,10"},
                      NumberCase{",0.00;-,0.00", "-5", "-5,00"}, NumberCase{",0.00;-,0.00", "999.999", "1.000,00"},
                      // what rounds to zero shows no sign
                      NumberCase{",0.00;-,0.00", "-0.004", "0,00"}, NumberCase{"#,0.00", "-0.001", "0,00"},
                      NumberCase{",0.00;(,0.00)", "-5", "(5,00)"},
                      NumberCase{"#,0.00;-#,0.00;Zero", "0", "Zero"}, NumberCase{"#,0.00;;Zero", "-2", "-2,00"},
                      // book and sheet numbers: at least three digits, thousands grouped
                      NumberCase{"###,000", "49", "049"}, NumberCase{"###,000", "3", "003"},
                      NumberCase{"###,000", "1234", "1.234"},
                      // half away from zero on the exact decimal
                      NumberCase{"0.00", "2.005", "2,01"}, NumberCase{"0.00", "-2.005", "-2,01"},
                      NumberCase{"0.00", "2.0049999", "2,00"}, NumberCase{"0", "999.5", "1000"},
                      // optional digits
                      NumberCase{"0.##", "5", "5"}, NumberCase{"0.##", "5.1", "5,1"}, NumberCase{"#.##", "0.5", ",5"},
                      NumberCase{"0.0#", "1.25", "1,25"}, NumberCase{"0.0#", "1.2", "1,2"},
                      // literals before and after the digits
                      NumberCase{"Total:,0", "1234", "Total:1.234"}, NumberCase{"R$ #,0.00", "-3", "-R$ 3,00"},
                      NumberCase{"0.00%", "12.3", "12,30%"}, NumberCase{"'Nr.' 000", "7", "Nr. 007"},
                      // no mask: the module's plain text
                      NumberCase{"", "1234.500", "1234,5"}, NumberCase{"", "-0.50", "-0,5"}, NumberCase{"", "12", "12"}));

TEST(FormatFloat, RoundsTheDecimalADoubleStandsFor)
{
    // 1.005 and 0.125 are stored just below their value; a sum of cents drifts by a few ulps.
    EXPECT_EQ(report::formatFloat(QStringLiteral("0.00"), 1.005), QStringLiteral("1,01"));
    EXPECT_EQ(report::formatFloat(QStringLiteral("0.00"), 0.125), QStringLiteral("0,13"));
    EXPECT_EQ(report::formatFloat(QStringLiteral("#,0.00"), 0.1 + 0.2), QStringLiteral("0,30"));
    double sum = 0;
    for (int i = 0; i < 1000; ++i)
        sum += 0.01;
    EXPECT_EQ(report::formatFloat(QStringLiteral("#,0.00"), sum), QStringLiteral("10,00"));
    EXPECT_EQ(report::formatFloat(QStringLiteral("#,0.00"), -1234567.891), QStringLiteral("-1.234.567,89"));
    EXPECT_EQ(report::formatFloat(QStringLiteral("###,000"), 50), QStringLiteral("050"));
    EXPECT_EQ(report::formatFloat({}, 2.5), QStringLiteral("2,5"));
}

struct DateCase {
    const char* mask;
    const char* expected;
};

class DateMasks : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateMasks, Format)
{
    const QDateTime t(QDate(2024, 3, 5), QTime(9, 7, 3, 45));
    EXPECT_EQ(report::formatDateTime(QString::fromUtf8(GetParam().mask), t), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DateMasks,
                         ::testing::Values(DateCase{"dd/mm/yyyy", "05/03/2024"}, DateCase{"dd/mm/yyyy hh:nn", "05/03/2024 09:07"},
                                           DateCase{"dd/mm/yyyy hh:nn:ss", "05/03/2024 09:07:03"},
                                           DateCase{"hh:mm", "09:07"}, // minutes after an hour
                                           DateCase{"d/m/yy", "5/3/24"}, DateCase{"mm/yyyy", "03/2024"},
                                           DateCase{"dd 'de' mmmm 'de' yyyy", "05 de março de 2024"},
                                           DateCase{"ddd, dd/mmm", "ter, 05/mar"}, DateCase{"hh:nn:ss.zzz", "09:07:03.045"}));

TEST(EditMask, InsertsTheLiteralsOfStoredDigits)
{
    EXPECT_EQ(report::formatEditMask(QStringLiteral("99.999.999/9999-99;0;_"), QStringLiteral("12345678000195")),
              QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(report::formatEditMask(QStringLiteral("999.999.999.999;0;_"), QStringLiteral("110042490114")),
              QStringLiteral("110.042.490.114"));
    EXPECT_EQ(report::formatEditMask(QStringLiteral("99.999.999/9999-99;0;_"), QStringLiteral("123")),
              QStringLiteral("12.3__.___/____-__"));
    // literals already stored: the text as it is
    EXPECT_EQ(report::formatEditMask(QStringLiteral("99.999;1;_"), QStringLiteral("12.345")), QStringLiteral("12.345"));
    EXPECT_EQ(report::formatEditMask(QStringLiteral(">LL-9999;0;_"), QStringLiteral("ab1234")), QStringLiteral("AB-1234"));
}

} // namespace
