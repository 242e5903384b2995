#include "forms/NumEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using fiscal::TNumEdit;

constexpr int kEnd = -1;
constexpr int kSelectAll = -2;

struct KeyCase {
    const char* name;
    int decimals;
    const char* start;
    int caret; // position, kEnd or kSelectAll
    const char* keys;
    const char* text;
    double value;
    int caretAfter; // -1: not checked
};

class NumEditKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumEditKeys, FilterTypedCharacters)
{
    const KeyCase& c = GetParam();
    TNumEdit e;
    e.setDecimals(c.decimals);
    e.setText(QString::fromUtf8(c.start));
    if (c.caret == kSelectAll)
        e.selectAll();
    else
        e.setCursorPosition(c.caret == kEnd ? static_cast<int>(e.text().size()) : c.caret);
    for (const char* k = c.keys; *k; ++k)
        QTest::keyClick(&e, *k);
    EXPECT_EQ(e.text(), QString::fromUtf8(c.text));
    EXPECT_DOUBLE_EQ(e.Value(), c.value);
    if (c.caretAfter >= 0) {
        EXPECT_EQ(e.cursorPosition(), c.caretAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumEditKeys,
    ::testing::Values(
        KeyCase{"digits", 2, "", kEnd, "123", "123", 123, 3},
        KeyCase{"dot_becomes_comma", 2, "", kEnd, "12.5", "12,5", 12.5, 4},
        KeyCase{"comma_stays_comma", 2, "", kEnd, "7,2", "7,2", 7.2, 3},
        KeyCase{"no_separator_without_decimals", 0, "12", kEnd, ".,", "12", 12, 2},
        KeyCase{"letters_and_signs_refused", 2, "12", kEnd, "a+ x", "12", 12, 2},
        KeyCase{"minus_makes_negative_keeping_caret_from_end", 2, "12,50", 2, "-", "-12,50", -12.5, 3},
        KeyCase{"minus_makes_positive_again", 2, "-12,50", 3, "-", "12,50", 12.5, 2},
        KeyCase{"minus_leaves_zero", 2, "0,00", kEnd, "-", "0,00", 0, 4},
        KeyCase{"minus_replaces_all_selected", 2, "12,50", kSelectAll, "-5", "-5", -5, 2},
        KeyCase{"negative_refuses_at_start", 2, "-12", 0, "5", "-12", -12, 0},
        KeyCase{"separator_jumps_behind_existing_one", 2, "12,50", 1, ",", "12,50", 12.5, 3},
        KeyCase{"separator_cuts_to_decimals_after_caret", 2, "12345", 1, ",", "1,23", 1.23, 2},
        KeyCase{"separator_replaces_all_selected", 2, "12,50", kSelectAll, ",7", ",7", 0.7, 2},
        KeyCase{"complete_decimals_refuse_at_end", 2, "12,50", kEnd, "7", "12,50", 12.5, 5},
        KeyCase{"complete_decimals_overwrite_inside", 2, "12,50", 3, "7", "12,75", 12.75, 4},
        KeyCase{"backspace_works_with_complete_decimals", 2, "12,50", kEnd, "\b", "12,5", 12.5, 4},
        KeyCase{"integer_digits_before_separator", 2, "12,50", 2, "3", "123,50", 123.5, 3},
        KeyCase{"three_decimals", 3, "1", kEnd, ",2345", "1,234", 1.234, 5}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NumEdit, TextReadsDigitsAndTheFirstSeparatorOnly)
{
    TNumEdit e;
    e.setObjectName(QStringLiteral("NumEdit1"));
    const std::pair<const char*, double> cases[] = {
        {"1.234,56", 1234.56}, {"-1.234,56", -1234.56}, {"12,3,4", 12.34}, {"R$ 10,5", 10.5},
        {"1-2", 12},           {"-0", 0},               {"abc", 0},        {"", 0},
        {"2.5", 2.5},          {"1.234", 1234},         {"-3,5", -3.5}, // read as every typed number
        {"NumEdit1", 0}, // the design-time text is no number
    };
    for (const auto& [text, value] : cases) {
        e.setText(QString::fromUtf8(text));
        EXPECT_DOUBLE_EQ(e.Value(), value) << text;
    }
    EXPECT_FALSE(std::signbit(e.Value()));
}

TEST(NumEdit, PastedTextWithThousandsReadsAsItsNumber)
{
    TNumEdit e;
    QApplication::clipboard()->setText(QStringLiteral("1.234,56"));
    e.selectAll();
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QStringLiteral("1.234,56"));
    EXPECT_DOUBLE_EQ(e.Value(), 1234.56);
}

TEST(NumEdit, ValueWritesFixedTextAndPaintsWithSeparators)
{
    TNumEdit e;
    EXPECT_EQ(e.text(), QStringLiteral("0,00"));
    EXPECT_EQ(e.Alignment(), TNumEdit::TAlignment::RightJustify);
    e.setValue(1234567.891);
    EXPECT_EQ(e.text(), QStringLiteral("1234567,89"));
    EXPECT_EQ(e.paintedText(), QStringLiteral("1.234.567,89"));
    e.setShowSeparator(false);
    EXPECT_EQ(e.paintedText(), QStringLiteral("1234567,89"));
    e.setShowSeparator(true);
    e.setValue(-1234.5);
    EXPECT_EQ(e.paintedText(), QStringLiteral("-1.234,50"));
    e.setValue(2.345);
    e.setDecimals(0);
    EXPECT_EQ(e.text(), QStringLiteral("2"));
    e.setValue(2.5);
    EXPECT_EQ(e.text(), QStringLiteral("3")); // half away from zero
    e.setDecimals(3);
    EXPECT_EQ(e.text(), QStringLiteral("3,000"));
    e.setValue(-0.0001);
    EXPECT_EQ(e.text(), QStringLiteral("0,000"));
}

// Two edits in a shown window, so that focus moves for real.
class NumEditFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        first = new TNumEdit(&window);
        second = new TNumEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(first->hasFocus());
    }
    void leaveFirst()
    {
        second->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QWidget window;
    TNumEdit* first = nullptr;
    TNumEdit* second = nullptr;
};

TEST_F(NumEditFocus, OutOfRangeRefusesTheExit)
{
    first->MinValue = 1;
    first->MaxValue = 10;
    int fired = 0;
    first->OnOutOfRange = [&](TNumEdit& e) {
        ++fired;
        EXPECT_EQ(&e, first);
    };
    QSignalSpy exits(first, &TNumEdit::exited);
    first->selectAll();
    QTest::keyClick(first, '0');
    leaveFirst();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(exits.count(), 0);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(first->selectedText(), first->text());

    first->selectAll();
    QTest::keyClick(first, '1');
    QTest::keyClick(first, '0'); // 10: the bounds belong to the range
    leaveFirst();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(exits.count(), 1);
    EXPECT_TRUE(second->hasFocus());
}

TEST_F(NumEditFocus, NoRangeWhenBothBoundsAreZero)
{
    QSignalSpy exits(first, &TNumEdit::exited);
    first->setValue(-99999);
    leaveFirst();
    EXPECT_EQ(exits.count(), 1);
    EXPECT_TRUE(second->hasFocus());
}

TEST_F(NumEditFocus, EnteringSelectsTheFixedTextAndAClickSelectsAll)
{
    second->setValue(1234.5);
    second->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(second->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(second->selectedText(), QStringLiteral("1234,50"));

    first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, second->height() / 2));
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), QStringLiteral("1234,50"));
    // Once focused, a click places the caret as usual.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, second->height() / 2));
    EXPECT_TRUE(second->selectedText().isEmpty());
}

} // namespace
