#include "text/TextUtils.h"

#include <QMetaType>
#include <QTimeZone>

namespace fiscal {

QStringView trimControls(QStringView text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b].unicode() <= 0x20)
        ++b;
    while (e > b && text[e - 1].unicode() <= 0x20)
        --e;
    return text.sliced(b, e - b);
}

QString CompletaDireita(const QString& text, int width)
{
    // The padding counts the untrimmed length: trailing blanks of Text reduce it.
    return TiraEspacos(text) + Espacos(width - static_cast<int>(text.size()));
}

QString Espacos(int n)
{
    return RepeteCaractere(u' ', n);
}

QString RepeteCaractere(QChar c, int n)
{
    return n > 0 ? QString(n, c) : QString();
}

QString TiraEspacos(const QString& text)
{
    return TiraEspacosEsquerda(TiraEspacosDireita(text));
}

QString TiraEspacosEsquerda(const QString& text)
{
    qsizetype b = 0;
    while (b < text.size() && text[b] == u' ')
        ++b;
    return text.sliced(b);
}

QString TiraEspacosDireita(const QString& text)
{
    qsizetype e = text.size();
    while (e > 0 && text[e - 1] == u' ')
        --e;
    return text.first(e);
}

DataHoraDecomposta DecompoeDataHora(const QDateTime& data)
{
    DataHoraDecomposta r;
    const QDate d = data.date();
    if (d.isValid() && d.year() > 0) {
        r.ano = static_cast<quint16>(d.year());
        r.mes = static_cast<quint16>(d.month());
        r.dia = static_cast<quint16>(d.day());
    }
    const QTime t = data.time();
    if (t.isValid()) {
        r.hora = static_cast<quint16>(t.hour());
        r.minuto = static_cast<quint16>(t.minute());
        r.segundo = static_cast<quint16>(t.second());
        r.milissegundo = static_cast<quint16>(t.msec());
    }
    return r;
}

namespace {

// Midnight of day in the time representation of like.
QDateTime atMidnight(const QDateTime& like, QDate day)
{
    const QTime midnight(0, 0);
    switch (like.timeSpec()) {
    case Qt::TimeZone: return QDateTime(day, midnight, like.timeZone());
    case Qt::OffsetFromUTC: return QDateTime(day, midnight, Qt::OffsetFromUTC, like.offsetFromUtc());
    case Qt::UTC:
    case Qt::LocalTime: break;
    }
    return QDateTime(day, midnight, like.timeSpec());
}

} // namespace

QDateTime PrimeiroDiaMes(const QDateTime& data)
{
    const QDate d = data.date();
    if (!d.isValid())
        return {};
    return atMidnight(data, QDate(d.year(), d.month(), 1));
}

QDateTime UltimoDiaMes(const QDateTime& data)
{
    const QDate d = data.date();
    if (!d.isValid())
        return {};
    // One month on (clamped to that month's last day), back to its day 1, one day back.
    const QDate next = d.addMonths(1);
    return atMidnight(data, QDate(next.year(), next.month(), 1).addDays(-1));
}

bool isNullVariant(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

QVariant NvlVariant(const QVariant& a, const QVariant& b)
{
    return isNullVariant(a) ? b : a;
}

namespace {

// Variant type names as the conversion error words them.
QString variantTypeName(const QVariant& v)
{
    if (isNullVariant(v))
        return QStringLiteral("Null");
    switch (v.typeId()) {
    case QMetaType::Bool: return QStringLiteral("Boolean");
    case QMetaType::Short: return QStringLiteral("Smallint");
    case QMetaType::Int: return QStringLiteral("Integer");
    case QMetaType::Float: return QStringLiteral("Single");
    case QMetaType::Double: return QStringLiteral("Double");
    case QMetaType::Char:
    case QMetaType::SChar: return QStringLiteral("ShortInt");
    case QMetaType::UChar: return QStringLiteral("Byte");
    case QMetaType::UShort: return QStringLiteral("Word");
    case QMetaType::UInt: return QStringLiteral("LongWord");
    case QMetaType::LongLong: return QStringLiteral("Int64");
    case QMetaType::ULongLong: return QStringLiteral("UInt64");
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar: return QStringLiteral("String");
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: return QStringLiteral("Date");
    default: return QString::fromLatin1(v.typeName());
    }
}

[[noreturn]] void cannotConvertToBoolean(const QVariant& v)
{
    throw VariantConversionError(
        QStringLiteral("Could not convert variant of type (%1) into type (Boolean)").arg(variantTypeName(v)));
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A number in text as the regional settings read it (comma as decimal separator, optional
// sign and exponent, blanks around it). Sets zero to whether its value is 0.
bool parseNumberText(QStringView s, bool& zero)
{
    while (!s.isEmpty() && s.front() == u' ')
        s = s.sliced(1);
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    int digits = 0;
    zero = true;
    auto mantissa = [&] {
        for (; i < n && isDigit(s[i]); ++i, ++digits) {
            if (s[i] != u'0')
                zero = false;
        }
    };
    mantissa();
    if (i < n && s[i] == u',') {
        ++i;
        mantissa();
    }
    if (digits == 0)
        return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        const qsizetype start = i;
        while (i < n && isDigit(s[i]))
            ++i;
        if (i == start)
            return false;
    }
    return i == n;
}

} // namespace

bool variantToBoolean(const QVariant& v)
{
    if (isNullVariant(v))
        cannotConvertToBoolean(v);
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::LongLong: return v.toLongLong() != 0;
    case QMetaType::ULongLong: return v.toULongLong() != 0;
    case QMetaType::Float:
    case QMetaType::Double: return v.toDouble() != 0.0;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar: {
        const QString s = v.toString();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        bool zero = true;
        if (parseNumberText(s, zero))
            return !zero;
        break;
    }
    default: break;
    }
    cannotConvertToBoolean(v);
}

QVariant SeVariant(const QVariant& cond, const QVariant& a, const QVariant& b)
{
    return variantToBoolean(cond) ? a : b;
}

QString SubstituiTexto(const QString& text, const QString& oldText, const QString& newText)
{
    if (oldText.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (qsizetype at; (at = text.indexOf(oldText, from, Qt::CaseSensitive)) >= 0; from = at + oldText.size()) {
        result += QStringView(text).sliced(from, at - from);
        result += newText;
    }
    if (from == 0)
        return text;
    result += QStringView(text).sliced(from);
    return result;
}

QString TextoEmLinha(const QString& text)
{
    QString result;
    result.reserve(text.size() + 1);
    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        result += trimControls(QStringView(text).sliced(start, end - start));
        result += u' ';
        if (end < n && text[end] == u'\r')
            ++end;
        if (end < n && text[end] == u'\n')
            ++end;
        start = end;
    }
    return trimControls(result).toString();
}

} // namespace fiscal
