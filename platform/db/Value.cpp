#include "db/Value.h"

#include "db/Error.h"

#include <QLocale>
#include <QTimeZone>
#include <cmath>
#include <limits>

namespace db {

namespace {
// pg_type oids used here (stable across PostgreSQL versions).
constexpr Oid kBool = 16, kBytea = 17, kChar = 18, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25,
              kOid = 26, kFloat4 = 700, kFloat8 = 701, kBpchar = 1042, kVarchar = 1043, kDate = 1082,
              kTime = 1083, kTimestamp = 1114, kTimestamptz = 1184, kNumeric = 1700;
} // namespace

FieldType fieldTypeFromOid(Oid oid)
{
    switch (oid) {
    case kBool: return FieldType::Boolean;
    case kBytea: return FieldType::Blob;
    case kInt8:
    case kInt2:
    case kInt4:
    case kOid: return FieldType::Integer;
    case kFloat4:
    case kFloat8: return FieldType::Float;
    case kNumeric: return FieldType::Numeric;
    case kDate: return FieldType::Date;
    case kTime: return FieldType::Time;
    case kTimestamp:
    case kTimestamptz: return FieldType::DateTime;
    case kText:
    case kChar:
    case kName:
    case kBpchar:
    case kVarchar:
    default: return FieldType::String;
    }
}

bool isNumericType(FieldType t)
{
    return t == FieldType::Integer || t == FieldType::Numeric || t == FieldType::Float;
}

QDate parseDate(QStringView text)
{
    QDate d = QDate::fromString(text.left(10).toString(), Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(text.left(10).toString(), QStringLiteral("dd/MM/yyyy"));
    return d;
}

QDateTime parseTimestamp(QStringView text)
{
    // "2026-12-16 18:00:00[.fff][+hh[:mm]]": wall-clock time of the server session, offset ignored.
    const QDate d = parseDate(text);
    if (!d.isValid())
        return {};
    QTime t(0, 0);
    if (text.size() > 11) {
        QStringView rest = text.mid(11);
        qsizetype cut = rest.size();
        for (qsizetype i = 8; i < rest.size(); ++i) {
            if (rest[i] == u'+' || rest[i] == u'-') {
                cut = i;
                break;
            }
        }
        rest = rest.left(cut);
        t = QTime::fromString(rest.left(12).toString(), rest.size() > 8 ? QStringLiteral("HH:mm:ss.zzz")
                                                                       : QStringLiteral("HH:mm:ss"));
        if (!t.isValid())
            t = QTime::fromString(rest.left(8).toString(), QStringLiteral("HH:mm:ss"));
        if (!t.isValid())
            t = QTime(0, 0);
    }
    return QDateTime(d, t);
}

QString decimalTextToDisplay(QStringView text)
{
    QString s = text.toString();
    const qsizetype dot = s.indexOf(u'.');
    if (dot >= 0 && !s.contains(u'e') && !s.contains(u'E')) {
        qsizetype end = s.size();
        while (end > dot + 1 && s[end - 1] == u'0')
            --end;
        if (end == dot + 1)
            end = dot;
        s.truncate(end);
        s.replace(u'.', u',');
        if (s == QLatin1String("-0"))
            s = QStringLiteral("0");
    } else {
        s.replace(u'.', u',');
    }
    return s;
}

// PostgreSQL text cannot hold NUL, and libpq would cut the value there without a word: such a
// value is refused before it is sent.
static QByteArray textBytes(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        throw Error(QStringLiteral("O texto contém o caractere nulo (NUL) na posição %1 e não pode ser gravado: \"%2\"")
                        .arg(nul + 1)
                        .arg(text.left(nul)));
    return text.toUtf8();
}

static QString numberText(double v)
{
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.0e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', std::numeric_limits<double>::max_digits10 - 2);
}

Bound bindVariant(const QVariant& v)
{
    Bound b;
    if (!v.isValid() || v.isNull())
        return b;
    switch (v.typeId()) {
    case QMetaType::Bool:
        b.type = kBool;
        b.data = v.toBool() ? QByteArray("t") : QByteArray("f");
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        b.type = kInt4;
        b.data = QByteArray::number(v.toInt());
        break;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: {
        const qlonglong x = v.toLongLong();
        b.type = (x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max()) ? kInt4 : kInt8;
        b.data = QByteArray::number(x);
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double x = v.toDouble();
        if (!std::isfinite(x))
            throw Error(QStringLiteral("Valor numérico inválido"));
        b.type = kNumeric;
        b.data = numberText(x).toLatin1();
        break;
    }
    case QMetaType::QDate:
        b.type = kDate;
        b.data = v.toDate().toString(Qt::ISODate).toLatin1();
        break;
    case QMetaType::QDateTime:
        b.type = kTimestamp;
        b.data = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        break;
    case QMetaType::QTime:
        b.type = kTime;
        b.data = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
        break;
    case QMetaType::QByteArray:
        b.type = kBytea;
        b.data = v.toByteArray();
        b.format = 1;
        break;
    default: {
        // As in the suite's original database, an empty text is a null.
        const QString text = v.toString();
        if (!text.isEmpty())
            b.data = textBytes(text);
        break;
    }
    }
    return b;
}

QVariant cellToVariant(const Cell& c, FieldType t)
{
    if (!c)
        return {};
    const QByteArray& s = *c;
    switch (t) {
    case FieldType::Integer: return QVariant(s.toLongLong());
    case FieldType::Numeric:
    case FieldType::Float: return QVariant(s.toDouble());
    case FieldType::Boolean: return QVariant(s == "t" || s == "true");
    case FieldType::Date: return QVariant(parseDate(QString::fromLatin1(s)));
    case FieldType::DateTime: return QVariant(parseTimestamp(QString::fromLatin1(s)));
    case FieldType::Time: return QVariant(QTime::fromString(QString::fromLatin1(s.left(8)), QStringLiteral("HH:mm:ss")));
    case FieldType::Blob: return QVariant(s);
    case FieldType::String:
    case FieldType::Unknown: break;
    }
    return QVariant(QString::fromUtf8(s));
}

Cell variantToCell(const QVariant& v, FieldType t)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    switch (t) {
    case FieldType::Integer: {
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const qlonglong x = v.toString().trimmed().toLongLong(&ok);
            if (!ok)
                throw Error(QStringLiteral("'%1' não é um valor inteiro válido").arg(v.toString()));
            return QByteArray::number(x);
        }
        return QByteArray::number(static_cast<qlonglong>(std::llround(v.toDouble())));
    }
    case FieldType::Numeric:
    case FieldType::Float: {
        if (v.typeId() == QMetaType::QString) {
            QString s = v.toString().trimmed();
            s.replace(u',', u'.');
            bool ok = false;
            s.toDouble(&ok);
            if (!ok)
                throw Error(QStringLiteral("'%1' não é um valor numérico válido").arg(v.toString()));
            return s.toLatin1();
        }
        return numberText(v.toDouble()).toLatin1();
    }
    case FieldType::Boolean: return v.toBool() ? QByteArray("t") : QByteArray("f");
    case FieldType::Date: {
        QDate d = v.typeId() == QMetaType::QString ? parseDate(v.toString()) : v.toDate();
        if (!d.isValid())
            throw Error(QStringLiteral("'%1' não é uma data válida").arg(v.toString()));
        return d.toString(Qt::ISODate).toLatin1();
    }
    case FieldType::DateTime: {
        QDateTime d = v.typeId() == QMetaType::QString ? parseTimestamp(v.toString()) : v.toDateTime();
        if (!d.isValid() && v.typeId() == QMetaType::QDate)
            d = QDateTime(v.toDate(), QTime(0, 0));
        if (!d.isValid())
            throw Error(QStringLiteral("'%1' não é uma data válida").arg(v.toString()));
        return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
    }
    case FieldType::Time: return v.toTime().toString(QStringLiteral("HH:mm:ss")).toLatin1();
    case FieldType::Blob: return v.toByteArray();
    case FieldType::String:
    case FieldType::Unknown: break;
    }
    const QString text = v.toString();
    if (text.isEmpty())
        return std::nullopt; // an empty text is a null
    return textBytes(text);
}

QString cellDisplayText(const Cell& c, FieldType t)
{
    if (!c)
        return {};
    switch (t) {
    case FieldType::Numeric:
    case FieldType::Float: return decimalTextToDisplay(QString::fromLatin1(*c));
    case FieldType::Boolean: return (*c == "t") ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Date: return parseDate(QString::fromLatin1(*c)).toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::DateTime: {
        const QDateTime d = parseTimestamp(QString::fromLatin1(*c));
        if (d.time() == QTime(0, 0))
            return d.date().toString(QStringLiteral("dd/MM/yyyy"));
        return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case FieldType::Blob:
    case FieldType::String:
    case FieldType::Integer:
    case FieldType::Time:
    case FieldType::Unknown: break;
    }
    return QString::fromUtf8(*c);
}

} // namespace db
