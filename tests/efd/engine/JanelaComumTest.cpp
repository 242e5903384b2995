#include "efd/engine/JanelaComum.h"

#include <gtest/gtest.h>

namespace {

// An inventory item's value is its quantity times its unit value, exact and unrounded, in the
// texts the grid shows.
TEST(MultiplicaDecimais, ExactProductOfDecimalTexts)
{
    const struct {
        const char *a, *b, *produto;
    } casos[] = {
        {"12.5", "3.250000", "40.625"},
        {"2", "3", "6"},
        {"0.1", "0.1", "0.01"},
        {"1000", "0.001", "1"},
        {"-1.5", "2", "-3"},
        {"+2.50", "-4", "-10"},
        {"-1.5", "-2", "3"},
        {"0.000", "-3", "0"}, // zero has no sign
        {"", "5", "0"},
        {" 7 ", "1.10", "7.7"},
        {"999999999999.99", "999999999.999999", "999999999999989000000.00000001"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(fiscal::multiplicaDecimais(QString::fromLatin1(c.a), QString::fromLatin1(c.b)),
                  QString::fromLatin1(c.produto))
            << c.a << " x " << c.b;
}

TEST(TextoDoCodigo, WholeNumbersWithoutDecimals)
{
    EXPECT_EQ(fiscal::textoDoCodigo(QVariant(1.0)), QStringLiteral("1"));
    EXPECT_EQ(fiscal::textoDoCodigo(QVariant(2.5)), QStringLiteral("2.5"));
    EXPECT_EQ(fiscal::textoDoCodigo(QVariant(42)), QStringLiteral("42"));
    EXPECT_EQ(fiscal::textoDoCodigo(QVariant(QStringLiteral("A1"))), QStringLiteral("A1"));
}

} // namespace
