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

// Exact decimal text of a double for formatting ("2.675" for 2.675, not its binary expansion).
QString decimalTextOf(double value);

} // namespace grid
