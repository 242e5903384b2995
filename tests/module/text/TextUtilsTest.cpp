#include "text/TextUtils.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

using namespace fiscal;

namespace {

QString q(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(TextUtils, CompletaDireitaSubtractsTheUntrimmedLength)
{
    struct Case {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"abcdef  ", 10, "abcdef  "}, // 6 visible + (10 - 8) blanks, 8 characters in all
        {"  abc", 6, "abc "},
        {"abc", 5, "abc  "},
        {"abc", 3, "abc"},
        {"abcdef", 3, "abcdef"}, // never cut
        {"", 3, "   "},
        {"\tab ", 5, "\tab "},   // the tab is not a blank here
        {"x", -1, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CompletaDireita(q(c.text), c.width), q(c.expected));
    }
}

TEST(TextUtils, RepeatedCharacters)
{
    EXPECT_EQ(Espacos(-3), QString());
    EXPECT_EQ(Espacos(0), QString());
    EXPECT_EQ(Espacos(3), QStringLiteral("   "));
    EXPECT_EQ(RepeteCaractere(u'0', 4), QStringLiteral("0000"));
    EXPECT_EQ(RepeteCaractere(u'ç', 2), QStringLiteral("çç"));
    EXPECT_EQ(RepeteCaractere(u'x', -1), QString());
}

TEST(TextUtils, TiraEspacosRemovesSpacesOnly)
{
    struct Case {
        const char* text;
        const char* both;
        const char* left;
        const char* right;
    } cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {" \ta\n ", "\ta\n", "\ta\n ", " \ta\n"},
        {"\t a \n", "\t a \n", "\t a \n", "\t a \n"},
        {"   ", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TiraEspacos(q(c.text)), q(c.both));
        EXPECT_EQ(TiraEspacosEsquerda(q(c.text)), q(c.left));
        EXPECT_EQ(TiraEspacosDireita(q(c.text)), q(c.right));
    }
}

TEST(TextUtils, DecompoeDataHora)
{
    const DataHoraDecomposta d = DecompoeDataHora(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 7, 123)));
    EXPECT_EQ(d.ano, 2024);
    EXPECT_EQ(d.mes, 2);
    EXPECT_EQ(d.dia, 29);
    EXPECT_EQ(d.hora, 13);
    EXPECT_EQ(d.minuto, 45);
    EXPECT_EQ(d.segundo, 7);
    EXPECT_EQ(d.milissegundo, 123);

    const DataHoraDecomposta none = DecompoeDataHora(QDateTime());
    EXPECT_EQ(none.ano, 0);
    EXPECT_EQ(none.hora, 0);
}

TEST(TextUtils, FirstAndLastDayOfMonthAtMidnight)
{
    struct Case {
        QDate day;
        QDate first;
        QDate last;
    } cases[] = {
        {QDate(2024, 1, 31), QDate(2024, 1, 1), QDate(2024, 1, 31)},
        {QDate(2024, 2, 15), QDate(2024, 2, 1), QDate(2024, 2, 29)}, // leap year
        {QDate(2023, 2, 15), QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {QDate(2023, 12, 31), QDate(2023, 12, 1), QDate(2023, 12, 31)},
        {QDate(2024, 3, 31), QDate(2024, 3, 1), QDate(2024, 3, 31)}, // next month is shorter
        {QDate(2024, 4, 1), QDate(2024, 4, 1), QDate(2024, 4, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString());
        const QDateTime in(c.day, QTime(17, 30, 15, 500), Qt::UTC);
        EXPECT_EQ(PrimeiroDiaMes(in), QDateTime(c.first, QTime(0, 0), Qt::UTC));
        EXPECT_EQ(UltimoDiaMes(in), QDateTime(c.last, QTime(0, 0), Qt::UTC));
        EXPECT_EQ(UltimoDiaMes(in).time(), QTime(0, 0));
    }
    EXPECT_FALSE(UltimoDiaMes(QDateTime()).isValid());
}

TEST(TextUtils, TextoEmLinha)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a\r\n\r\nb", "a  b"}, // an empty line adds one blank
        {"a\n\nb", "a  b"},
        {"a\r\rb", "a  b"},
        {"a\r\nb", "a b"},
        {"a\rb\nc", "a b c"},
        {"  a \t\r\n\tb  \r\n", "a b"}, // each line trimmed of blanks and control characters
        {"\r\n\r\na\r\n\r\n", "a"},
        {"one line", "one line"},
        {"", ""},
        {"\r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextoEmLinha(q(c.text)), q(c.expected));
    }
}

TEST(TextUtils, SubstituiTexto)
{
    struct Case {
        const char* text;
        const char* oldText;
        const char* newText;
        const char* expected;
    } cases[] = {
        {"abcabc", "bc", "X", "aXaX"},
        {"aaa", "a", "aa", "aaaaaa"}, // the replacement is not searched again
        {"aaaa", "aa", "a", "aa"},
        {"aaa", "aa", "b", "ba"},     // left to right, no overlaps
        {"ABC", "b", "x", "ABC"},     // case-sensitive
        {"abc", "", "x", "abc"},      // empty OldText replaces nothing
        {"x;y;", ";", "", "xy"},
        {"São Paulo", "ã", "a", "Sao Paulo"},
        {"", "a", "b", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SubstituiTexto(q(c.text), q(c.oldText), q(c.newText)), q(c.expected));
    }
}

TEST(TextUtils, NvlVariantReplacesOnlyNull)
{
    EXPECT_EQ(NvlVariant(QVariant(), 5), QVariant(5));
    EXPECT_EQ(NvlVariant(QVariant::fromValue(nullptr), QStringLiteral("x")), QVariant(QStringLiteral("x")));
    EXPECT_EQ(NvlVariant(0, 5), QVariant(0));
    EXPECT_EQ(NvlVariant(QString(), 5), QVariant(QString())); // an empty text is not Null
    EXPECT_EQ(NvlVariant(false, true), QVariant(false));
}

TEST(TextUtils, SeVariantConvertsTheCondition)
{
    struct Case {
        QVariant cond;
        bool expected;
    } cases[] = {
        {true, true},
        {false, false},
        {1, true},
        {0, false},
        {-7, true},
        {QVariant::fromValue<qlonglong>(0), false},
        {QVariant::fromValue<qulonglong>(1ULL << 40), true},
        {2.5, true},
        {0.0, false},
        {QStringLiteral("True"), true},
        {QStringLiteral("tRUE"), true},
        {QStringLiteral("FALSE"), false},
        {QStringLiteral("1"), true},
        {QStringLiteral("0"), false},
        {QStringLiteral(" 0,00 "), false},
        {QStringLiteral("-2,5"), true},
        {QStringLiteral("1E3"), true},
        {QByteArray("false"), false},
    };
    const QVariant a(QStringLiteral("a"));
    const QVariant b(QStringLiteral("b"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cond.toString().toStdString());
        EXPECT_EQ(SeVariant(c.cond, a, b), c.expected ? a : b);
    }
}

TEST(TextUtils, SeVariantRaisesForWhatIsNotABoolean)
{
    struct Case {
        QVariant cond;
        const char* message;
    } cases[] = {
        {QVariant(), "Could not convert variant of type (Null) into type (Boolean)"},
        {QVariant::fromValue(nullptr), "Could not convert variant of type (Null) into type (Boolean)"},
        {QStringLiteral("abc"), "Could not convert variant of type (String) into type (Boolean)"},
        {QString(), "Could not convert variant of type (String) into type (Boolean)"},
        {QStringLiteral(" True"), "Could not convert variant of type (String) into type (Boolean)"},
        {QStringLiteral("1.5"), "Could not convert variant of type (String) into type (Boolean)"}, // comma is the separator
        {QDate(2024, 1, 1), "Could not convert variant of type (Date) into type (Boolean)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            SeVariant(c.cond, 1, 2);
            ADD_FAILURE() << "no error";
        } catch (const VariantConversionError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

} // namespace
