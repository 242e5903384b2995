#include "grid/Format.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace grid {

namespace {

struct Decimal {
    bool negative = false;
    QString intDigits;  // no leading zeros; empty for 0
    QString fracDigits; // as given
    bool isZero() const
    {
        for (QChar c : intDigits)
            if (c != u'0')
                return false;
        for (QChar c : fracDigits)
            if (c != u'0')
                return false;
        return true;
    }
};

// "1.5e-3" -> "0.0015"; text without exponent comes back unchanged.
QString expandExponent(const QString& text)
{
    const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e < 0)
        return text;
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    QString sign;
    if (mantissa.startsWith(u'-') || mantissa.startsWith(u'+')) {
        if (mantissa.startsWith(u'-'))
            sign = QStringLiteral("-");
        mantissa.remove(0, 1);
    }
    qsizetype point = mantissa.indexOf(u'.');
    if (point < 0)
        point = mantissa.size();
    QString digits = mantissa;
    digits.remove(u'.');
    qsizetype newPoint = point + exponent;
    if (newPoint <= 0) {
        digits.prepend(QString(-newPoint, u'0'));
        newPoint = 0;
    } else if (newPoint > digits.size()) {
        digits.append(QString(newPoint - digits.size(), u'0'));
    }
    QString out = digits.left(newPoint);
    if (out.isEmpty())
        out = QStringLiteral("0");
    const QString frac = digits.mid(newPoint);
    if (!frac.isEmpty())
        out += u'.' + frac;
    return sign + out;
}

bool parseDecimal(QStringView input, Decimal& d)
{
    QString t = expandExponent(input.trimmed().toString());
    d = Decimal{};
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        d.negative = t[i] == u'-';
        ++i;
    }
    bool point = false;
    bool any = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (c.isDigit()) {
            any = true;
            (point ? d.fracDigits : d.intDigits).append(c);
        } else {
            return false;
        }
    }
    qsizetype lead = 0;
    while (lead < d.intDigits.size() && d.intDigits[lead] == u'0')
        ++lead;
    d.intDigits.remove(0, lead);
    return any;
}

// Rounds half away from zero to `decimals` fraction digits (the sign is kept apart).
void roundTo(Decimal& d, int decimals)
{
    if (d.fracDigits.size() <= decimals) {
        d.fracDigits.append(QString(decimals - d.fracDigits.size(), u'0'));
        return;
    }
    const bool up = d.fracDigits[decimals] >= u'5';
    QString digits = d.intDigits + d.fracDigits.left(decimals);
    if (up) {
        qsizetype i = digits.size() - 1;
        for (; i >= 0; --i) {
            if (digits[i] == u'9') {
                digits[i] = u'0';
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            digits.prepend(u'1');
    }
    d.intDigits = digits.left(digits.size() - decimals);
    d.fracDigits = digits.right(decimals);
    qsizetype lead = 0;
    while (lead < d.intDigits.size() && d.intDigits[lead] == u'0')
        ++lead;
    d.intDigits.remove(0, lead);
}

QStringList splitSections(const QString& format)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            cur += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            cur += c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; }

QString formatSection(const QString& section, Decimal d, bool showSign)
{
    // Split into leading text, the placeholder run and trailing text.
    QString prefix, placeholders, suffix;
    bool seenPlaceholder = false;
    QChar quote;
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (seenPlaceholder ? suffix : prefix) += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        if (isPlaceholder(c) && (suffix.isEmpty() || !seenPlaceholder)) {
            seenPlaceholder = true;
            placeholders += c;
        } else {
            (seenPlaceholder ? suffix : prefix) += c;
        }
    }
    if (!placeholders.contains(u'0') && !placeholders.contains(u'#'))
        return prefix + suffix;

    const qsizetype point = placeholders.indexOf(u'.');
    QString intPattern = point < 0 ? placeholders : placeholders.left(point);
    QString fracPattern = point < 0 ? QString() : placeholders.mid(point + 1);
    const bool thousands = placeholders.contains(u',');
    intPattern.remove(u',');
    fracPattern.remove(u',');
    fracPattern.remove(u'.');
    const qsizetype firstZero = intPattern.indexOf(u'0');
    const int minInt = firstZero < 0 ? 0 : static_cast<int>(intPattern.size() - firstZero);
    const int decimals = static_cast<int>(fracPattern.size());
    const int minFrac = static_cast<int>(fracPattern.lastIndexOf(u'0') + 1);

    roundTo(d, decimals);
    QString frac = d.fracDigits;
    while (frac.size() > minFrac && frac.endsWith(u'0'))
        frac.chop(1);
    QString integer = d.intDigits;
    if (integer.size() < minInt)
        integer.prepend(QString(minInt - integer.size(), u'0'));
    if (thousands && integer.size() > 3) {
        for (qsizetype i = integer.size() - 3; i > 0; i -= 3)
            integer.insert(i, u'.');
    }
    const bool zero = d.isZero();
    QString out = prefix;
    if (showSign && d.negative && !zero)
        out += u'-';
    out += integer;
    if (!frac.isEmpty())
        out += u',' + frac;
    return out + suffix;
}

} // namespace

QString decimalTextOf(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    return expandExponent(QString::number(value, 'g', 15));
}

QString formatNumber(const QString& format, QStringView decimalText)
{
    Decimal d;
    if (!parseDecimal(decimalText, d))
        return decimalText.toString();
    const QStringList sections = splitSections(format);
    if (sections.size() >= 3 && d.isZero() && !sections[2].isEmpty())
        return formatSection(sections[2], d, false);
    if (d.negative && sections.size() >= 2 && !sections[1].isEmpty())
        return formatSection(sections[1], d, false);
    return formatSection(sections[0], d, true);
}

QString formatNumber(const QString& format, double value)
{
    return formatNumber(format, decimalTextOf(value));
}

QString formatDateTime(const QString& format, const QDateTime& value)
{
    static const char* const months[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                         "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    static const char* const days[] = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira",
                                       "sexta-feira",   "sábado",      "domingo"};
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    bool afterHour = false;
    const qsizetype n = format.size();
    auto run = [&](qsizetype i, QChar c) {
        qsizetype j = i;
        while (j < n && format[j].toLower() == c)
            ++j;
        return j - i;
    };
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    for (qsizetype i = 0; i < n;) {
        const QChar c = format[i];
        const QChar lc = c.toLower();
        if (c == u'\'' || c == u'"') {
            const qsizetype end = format.indexOf(c, i + 1);
            out += format.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        const qsizetype len = (lc == u'd' || lc == u'm' || lc == u'y' || lc == u'h' || lc == u'n' || lc == u's'
                               || lc == u'z')
            ? run(i, lc)
            : 1;
        if (lc == u'y') {
            out += len <= 2 ? two(date.year() % 100) : QString::number(date.year()).rightJustified(4, u'0');
            afterHour = false;
        } else if (lc == u'm') {
            if (afterHour && len <= 2) {
                out += len == 2 ? two(time.minute()) : QString::number(time.minute());
            } else if (len >= 4) {
                out += QString::fromUtf8(months[date.month() - 1]);
            } else if (len == 3) {
                out += QString::fromUtf8(months[date.month() - 1]).left(3);
            } else {
                out += len == 2 ? two(date.month()) : QString::number(date.month());
            }
            afterHour = false;
        } else if (lc == u'd') {
            if (len >= 4)
                out += QString::fromUtf8(days[date.dayOfWeek() - 1]);
            else if (len == 3)
                out += QString::fromUtf8(days[date.dayOfWeek() - 1]).left(3);
            else
                out += len == 2 ? two(date.day()) : QString::number(date.day());
            afterHour = false;
        } else if (lc == u'h') {
            out += len >= 2 ? two(time.hour()) : QString::number(time.hour());
            afterHour = true;
        } else if (lc == u'n') {
            out += len >= 2 ? two(time.minute()) : QString::number(time.minute());
            afterHour = false;
        } else if (lc == u's') {
            out += len >= 2 ? two(time.second()) : QString::number(time.second());
            afterHour = false;
        } else if (lc == u'z') {
            out += len >= 3 ? QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'))
                            : QString::number(time.msec());
            afterHour = false;
        } else {
            out += c;
        }
        i += len;
    }
    return out;
}

QString inputMaskOf(const QString& editMask)
{
    if (editMask.isEmpty())
        return {};
    const QStringList partes = editMask.split(u';');
    const QString mascara = partes.value(0);
    const QString branco = partes.size() > 2 && !partes[2].isEmpty() ? partes[2].left(1) : QStringLiteral(" ");
    static const QString especiais = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;");
    QString out;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        auto literal = [&](QChar l) {
            if (especiais.contains(l))
                out += u'\\';
            out += l;
        };
        switch (c.unicode()) {
        case '!': break;
        case '0': out += u'9'; break;
        case '9': out += u'0'; break;
        case 'L': out += u'A'; break;
        case 'l': out += u'a'; break;
        case 'A': out += u'N'; break;
        case 'a': out += u'n'; break;
        case 'C': out += u'X'; break;
        case 'c': out += u'x'; break;
        case '#': out += u'#'; break;
        case '_': literal(u' '); break;
        case '>':
        case '<':
            if (c == u'<' && i + 1 < mascara.size() && mascara[i + 1] == u'>') {
                out += u'!';
                ++i;
            } else {
                out += c;
            }
            break;
        case '\\':
            if (i + 1 < mascara.size())
                literal(mascara[++i]);
            break;
        default: literal(c); break;
        }
    }
    return out + u';' + branco;
}

QString numberText(const QString& typed, bool wholeOnly)
{
    static const QRegularExpression withComma(QStringLiteral("^([+-]?)([1-9]\\d{0,2}(?:\\.\\d{3})+|\\d*),(\\d*)$"));
    static const QRegularExpression grouped(QStringLiteral("^([+-]?)([1-9]\\d{0,2}(?:\\.\\d{3})+)$"));
    const QString t = typed.trimmed();
    if (const QRegularExpressionMatch m = grouped.match(t); m.hasMatch())
        return m.captured(1) + m.captured(2).remove(u'.');
    if (wholeOnly)
        return typed;
    if (const QRegularExpressionMatch m = withComma.match(t); m.hasMatch()) {
        const QString whole = m.captured(2).remove(u'.');
        const QString decimals = m.captured(3);
        if (whole.isEmpty() && decimals.isEmpty())
            return typed;
        return m.captured(1) + (whole.isEmpty() ? QStringLiteral("0") : whole)
            + (decimals.isEmpty() ? QString() : u'.' + decimals);
    }
    return typed;
}

} // namespace grid
