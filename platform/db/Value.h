#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <libpq-fe.h>
#include <optional>

namespace db {

enum class FieldType { Unknown, String, Integer, Numeric, Float, Boolean, Date, DateTime, Time, Blob };

FieldType fieldTypeFromOid(Oid oid);
bool isNumericType(FieldType t);

// One value of a row in PostgreSQL's text form (bytea decoded to its bytes); empty = NULL.
using Cell = std::optional<QByteArray>;

// A value ready for PQexecParams: its type (0 lets the server infer it, as for text), its bytes and format.
struct Bound {
    Oid type = 0;
    Cell data;
    int format = 0; // 0 text, 1 binary (bytea only)
};

// QVariant -> bound value. Texts go untyped so the server converts them to the column's type
// (as the suite's SQL relies on); whole numbers as int4/int8, other numbers as numeric;
// dates as date, date-times as timestamp, byte arrays as bytea.
Bound bindVariant(const QVariant& v);

// Cell of a field of type t -> value. Numeric comes back as double, integers as qlonglong.
QVariant cellToVariant(const Cell& c, FieldType t);
// Value -> cell in the text form of type t (the inverse of cellToVariant).
Cell variantToCell(const QVariant& v, FieldType t);

// Text of a value as the module shows it: dates "dd/mm/yyyy" (plus " hh:mm:ss" when the time
// is not midnight), numbers with the comma as decimal separator and no trailing zeros.
QString cellDisplayText(const Cell& c, FieldType t);

// Exact decimal text ("1234.50") -> module text ("1234,5").
QString decimalTextToDisplay(QStringView text);

QDateTime parseTimestamp(QStringView text);
QDate parseDate(QStringView text);

} // namespace db
