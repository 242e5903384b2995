#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

// Display formats of report elements, written the way the module's windows write them
// ("#,0.00", ",0.00;-,0.00", "###,000", "dd/mm/yyyy hh:nn", "99.999.999/9999-99;0;_").
// Output always uses the Brazilian separators: "." groups thousands, "," marks decimals.
namespace report {

// Number mask: up to three sections "positive;negative;zero". In a section, '0' is a digit that
// always shows, '#' one that shows when significant, '.' the decimal point, ',' (anywhere in the
// integer part) turns on thousands grouping; text before and after the digits is copied (quotes
// removed). Rounds half away from zero. An empty mask gives the plain number text.
QString formatFloat(const QString& mask, double value);
// Same for an exact decimal text as PostgreSQL sends numeric ("-1234.505"); no binary rounding.
QString formatDecimal(const QString& mask, QStringView decimalText);

// Date-time mask: d dd ddd dddd, m mm mmm mmmm (minutes right after an hour), yy yyyy, h hh,
// n nn, s ss, zzz, '/' and ':' separators, quoted literals. Month and day names in Portuguese.
QString formatDateTime(const QString& mask, const QDateTime& value);

// Edit mask "mask;keepLiterals;blank": '9', '0', '#', 'L', 'l', 'A', 'a', 'C', 'c' take the next
// character of the text, other characters are literals ('\' quotes one). With keepLiterals 0 the
// text holds only the placeholder characters (as the data is stored), with 1 it already holds
// the literals. Missing characters show as the blank character.
QString formatEditMask(const QString& mask, const QString& text);

} // namespace report
