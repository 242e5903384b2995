#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace grid {

// Number and date display formats as the suite's windows write them (",0.00", "Total:,0",
// "dd/mm/yyyy"), with the Brazilian separators: "." groups thousands, "," marks decimals.
//
// Number formats: up to three sections "positive;negative;zero"; '0' a digit always shown, '#'
// a digit shown when significant, the first '.' the decimal point, a ',' anywhere among the
// placeholders turns on thousands grouping; text in single or double quotes and any other
// character is literal. Rounding is half away from zero on the exact decimal value.

// decimalText: "-1234.5", "0.125" (PostgreSQL's text of a numeric); an exponent is accepted.
QString formatNumber(const QString& format, QStringView decimalText);
QString formatNumber(const QString& format, double value);

// Date formats: d dd m mm yy yyyy h hh n nn s ss zzz; "mm" right after an hour is minutes;
// quoted text is literal, every other character is copied.
QString formatDateTime(const QString& format, const QDateTime& value);

// The input mask of a line edit for an edit mask of the suite ("!99/99/0000;1;_" gives
// "00/00/9999;_"): '0' a digit that must be typed, '9' one that may be, 'L'/'l' a letter, 'A'/'a'
// a letter or digit, 'C'/'c' any character (capitals: must be typed), '#' a digit or sign, '<' and
// '>' case, '\' makes the next character literal, '_' a blank; '!' (leading blanks) has no
// counterpart and is dropped; every other character is literal.
QString inputMaskOf(const QString& editMask);

// A number typed in any window, as a decimal text ("1.234,56" -> "1234.56"), read with the
// separators the windows show amounts with ("." groups thousands, "," marks the decimals). With a
// comma, the dots before it must group thousands. Without one, dots that group thousands ("1.234",
// "12.345.678") are group separators, and a single other dot is the decimal point ("2.5", "0.500",
// "1234.56"): a clerk who types "2.5" means two and a half, never 25. Any other text ("1.23,4",
// "1,2,3", "abc") comes back as it is, for the caller to refuse in its words. wholeOnly: the value
// is a whole number, so a comma is left for the caller to refuse.
QString numberText(const QString& typed, bool wholeOnly = false);

// Exact decimal text of a double for formatting ("2.675" for 2.675, not its binary expansion).
QString decimalTextOf(double value);

} // namespace grid
