#include "text/LineWriter.h"

#include "text/TextUtils.h"

#include <QDate>

#include <array>
#include <cstring>

namespace fiscal {

namespace {

constexpr QByteArrayView kSentinel("#FIM#");
constexpr QByteArrayView kBom("\xEF\xBB\xBF");

QByteArrayView trimControls(QByteArrayView bytes)
{
    // UTF-8 bytes up to 0x20 are those characters themselves, so trimming the bytes trims the text.
    qsizetype b = 0;
    qsizetype e = bytes.size();
    while (b < e && static_cast<unsigned char>(bytes[b]) <= 0x20)
        ++b;
    while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= 0x20)
        --e;
    return bytes.sliced(b, e - b);
}

// Types whose text (Field::asString) is the cell's UTF-8 as it is: these are written straight
// from the cell, without building a QString per value.
bool textIsCell(db::FieldType t)
{
    switch (t) {
    case db::FieldType::String:
    case db::FieldType::Integer:
    case db::FieldType::Time:
    case db::FieldType::Unknown: return true;
    case db::FieldType::Numeric:
    case db::FieldType::Float:
    case db::FieldType::Boolean:
    case db::FieldType::Date:
    case db::FieldType::DateTime:
    case db::FieldType::Blob: return false;
    }
    return false;
}

// The module's text of a decimal or date cell (see db::cellDisplayText), built from the cell's
// bytes into out without a QString; false for a value of another form, which takes the long way.
bool displayBytes(db::FieldType t, QByteArrayView v, std::array<char, 64>& out, qsizetype& n)
{
    if (t == db::FieldType::Date) {
        // The server's ISO form "yyyy-mm-dd" (a year from 1000) becomes "dd/mm/yyyy".
        auto digits = [&](qsizetype from, qsizetype count) {
            for (qsizetype i = from; i < from + count; ++i)
                if (v[i] < '0' || v[i] > '9')
                    return false;
            return true;
        };
        if (v.size() != 10 || v[4] != '-' || v[7] != '-' || v[0] == '0' || !digits(0, 4) || !digits(5, 2)
            || !digits(8, 2))
            return false;
        const int month = (v[5] - '0') * 10 + (v[6] - '0');
        const int day = (v[8] - '0') * 10 + (v[9] - '0');
        const int year = ((v[0] - '0') * 10 + (v[1] - '0')) * 100 + (v[2] - '0') * 10 + (v[3] - '0');
        if (!QDate::isValid(year, month, day))
            return false;
        const char d[10] = {v[8], v[9], '/', v[5], v[6], '/', v[0], v[1], v[2], v[3]};
        std::memcpy(out.data(), d, sizeof d);
        n = 10;
        return true;
    }
    if (t != db::FieldType::Numeric && t != db::FieldType::Float)
        return false;
    if (v.size() > static_cast<qsizetype>(out.size()))
        return false;
    for (const char c : v)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    qsizetype end = v.size();
    const qsizetype dot = v.indexOf('.');
    const bool fraction = dot >= 0 && !v.contains('e') && !v.contains('E');
    if (fraction) {
        // Trailing zeros of the fraction go, and the separator with them when none is left.
        while (end > dot + 1 && v[end - 1] == '0')
            --end;
        if (end == dot + 1)
            end = dot;
    }
    for (qsizetype i = 0; i < end; ++i)
        out[static_cast<size_t>(i)] = v[i] == '.' ? ',' : v[i];
    n = end;
    if (fraction && n == 2 && out[0] == '-' && out[1] == '0') {
        out[0] = '0';
        n = 1;
    }
    return true;
}

bool isSentinel(const db::Field& field)
{
    if (textIsCell(field.dataType())) {
        const db::Cell& c = field.cell();
        if (!c)
            return false;
        QByteArrayView v(*c);
        if (v.startsWith(kBom)) // asString() drops it
            v = v.sliced(kBom.size());
        return v == kSentinel;
    }
    return field.asString() == QLatin1String("#FIM#");
}

// Values go through the file's value writer, so that nothing they hold breaks the line: the
// separator (`delimiter`) and control characters become blanks, and the change is listed.
void writeValue(const db::Field& field, int position, bool trim, QChar delimiter, textfile::TaxFile& f)
{
    const db::Cell& c = field.cell();
    if (!c) {
        f.writeValue(QStringView(), position); // Null: an empty value, still checked like any write
        return;
    }
    if (textIsCell(field.dataType())) {
        // The same steps as asString() then trimming: a leading byte order mark goes first.
        QByteArrayView v(*c);
        if (v.startsWith(kBom))
            v = v.sliced(kBom.size());
        if (trim)
            v = trimControls(v);
        // writeUtf8 would drop another mark now at the front; such a value takes the long way.
        if (!v.startsWith(kBom)) {
            f.writeValueUtf8(v, position, delimiter);
            return;
        }
    }
    std::array<char, 64> buffer;
    qsizetype n = 0;
    if (displayBytes(field.dataType(), QByteArrayView(*c), buffer, n)) {
        QByteArrayView v(buffer.data(), n);
        f.writeValueUtf8(trim ? trimControls(v) : v, position, delimiter);
        return;
    }
    const QString text = field.asString();
    f.writeValue(trim ? fiscal::trimControls(text) : QStringView(text), position, delimiter);
}

} // namespace

void GravaLinhaArquivo(db::Query& query, int fieldCount, const QString& separator, textfile::TaxFile& f, int mode)
{
    const QStringView visible = fiscal::trimControls(separator);
    const bool trim = (mode == 1 || mode == 9) && !visible.isEmpty();
    // A one-character separator ("|") may not occur inside a value.
    const QChar delimiter = visible.size() == 1 ? visible.front() : QChar();
    if (mode == 1)
        f.write(separator);
    if (fieldCount > 0) {
        for (int i = 0; i < fieldCount; ++i) {
            writeValue(query.field(i), i, trim, delimiter, f);
            if (i < fieldCount - 1 || mode != 0)
                f.write(separator);
        }
    } else {
        // field() raises past the last field: a query without the sentinel fails here.
        for (int i = 0;; ++i) {
            const db::Field& field = query.field(i);
            if (isSentinel(field))
                break;
            writeValue(field, i, trim, delimiter, f);
            f.write(separator);
        }
    }
    f.writeLine();
}

} // namespace fiscal
