#include "report/Format.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Splits on ';' outside quotes.
QStringList splitSections(const QString& mask)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

struct NumberMask {
    QString prefix, suffix;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    bool grouping = false;
};

NumberMask parseSection(const QString& s)
{
    NumberMask m;
    // Literal positions: quoted text and any character outside the digit area.
    int first = -1, last = -1;
    {
        QChar quote;
        for (int i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == u'\'' || c == u'"') {
                quote = c;
                continue;
            }
            if (c == u'0' || c == u'#') {
                if (first < 0) {
                    first = i;
                    // Separators right before the first digit belong to the number ("Total:,0").
                    while (first > 0 && (s[first - 1] == u',' || s[first - 1] == u'.'))
                        --first;
                }
                last = i;
            }
        }
    }
    auto literal = [](const QString& part) {
        QString out;
        QChar quote;
        for (QChar c : part) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                else
                    out += c;
            } else if (c == u'\'' || c == u'"') {
                quote = c;
            } else {
                out += c;
            }
        }
        return out;
    };
    if (first < 0) {
        m.prefix = literal(s);
        return m;
    }
    // A decimal point right after the last digit ("0.") still belongs to the number.
    if (last + 1 < s.size() && s[last + 1] == u'.')
        ++last;
    m.prefix = literal(s.left(first));
    m.suffix = literal(s.mid(last + 1));
    const QString area = s.mid(first, last - first + 1);
    const int point = area.indexOf(u'.');
    const QString intPart = point < 0 ? area : area.left(point);
    const QString fracPart = point < 0 ? QString() : area.mid(point + 1);
    m.grouping = intPart.contains(u',');
    const int firstZero = intPart.indexOf(u'0');
    if (firstZero >= 0)
        for (int i = firstZero; i < intPart.size(); ++i)
            if (intPart[i] == u'0' || intPart[i] == u'#')
                ++m.minInt;
    int placeholders = 0;
    for (QChar c : fracPart) {
        if (c == u'0' || c == u'#') {
            ++placeholders;
            if (c == u'0')
                m.minDec = placeholders;
        }
    }
    m.maxDec = placeholders;
    return m;
}

// An exact decimal as sign, integer digits (no leading zeros, may be empty) and fraction digits.
struct Decimal {
    bool negative = false;
    QString intDigits;
    QString fracDigits;
    bool isZero() const
    {
        return std::all_of(intDigits.begin(), intDigits.end(), [](QChar c) { return c == u'0'; })
            && std::all_of(fracDigits.begin(), fracDigits.end(), [](QChar c) { return c == u'0'; });
    }
};

bool parseDecimal(QStringView text, Decimal& d)
{
    QStringView t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (t.front() == u'-' || t.front() == u'+') {
        d.negative = t.front() == u'-';
        t = t.mid(1);
    }
    const qsizetype point = t.indexOf(u'.');
    const QStringView ip = point < 0 ? t : t.left(point);
    const QStringView fp = point < 0 ? QStringView() : t.mid(point + 1);
    for (QChar c : ip)
        if (!c.isDigit())
            return false;
    for (QChar c : fp)
        if (!c.isDigit())
            return false;
    if (ip.isEmpty() && fp.isEmpty())
        return false;
    d.intDigits = ip.toString();
    while (!d.intDigits.isEmpty() && d.intDigits.front() == u'0')
        d.intDigits.remove(0, 1);
    d.fracDigits = fp.toString();
    return true;
}

// Half away from zero, to `decimals` fraction digits (exactly that many).
Decimal rounded(const Decimal& in, int decimals)
{
    Decimal d = in;
    QString frac = d.fracDigits;
    bool carry = false;
    if (frac.size() > decimals) {
        carry = frac[decimals] >= u'5';
        frac.truncate(decimals);
    }
    frac = frac.leftJustified(decimals, u'0');
    QString all = d.intDigits + frac;
    if (carry) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[i] == u'9') {
                all[i] = u'0';
            } else {
                all[i] = QChar(all[i].unicode() + 1);
                break;
            }
        }
        if (i < 0)
            all.prepend(u'1');
    }
    d.intDigits = all.left(all.size() - decimals);
    d.fracDigits = all.right(decimals);
    while (!d.intDigits.isEmpty() && d.intDigits.front() == u'0')
        d.intDigits.remove(0, 1);
    return d;
}

QString grouped(const QString& digits)
{
    QString out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u'.';
        out += digits[i];
    }
    return out;
}

QString applySection(const NumberMask& m, const Decimal& value, bool minus)
{
    const Decimal r = rounded(value, m.maxDec);
    QString ip = r.intDigits;
    if (ip.size() < m.minInt)
        ip = ip.rightJustified(m.minInt, u'0');
    if (m.grouping)
        ip = grouped(ip);
    QString fp = r.fracDigits;
    while (fp.size() > m.minDec && fp.endsWith(u'0'))
        fp.chop(1);
    QString out = minus ? QStringLiteral("-") : QString();
    out += m.prefix + ip;
    if (!fp.isEmpty())
        out += u',' + fp;
    return out + m.suffix;
}

QString plainText(const Decimal& d)
{
    QString fp = d.fracDigits;
    while (fp.endsWith(u'0'))
        fp.chop(1);
    QString out = (d.negative && !d.isZero()) ? QStringLiteral("-") : QString();
    out += d.intDigits.isEmpty() ? QStringLiteral("0") : d.intDigits;
    if (!fp.isEmpty())
        out += u',' + fp;
    return out;
}

QString formatExact(const QString& mask, const Decimal& d)
{
    if (mask.isEmpty())
        return plainText(d);
    const QStringList sections = splitSections(mask);
    const bool hasNegative = sections.size() > 1 && !sections[1].isEmpty();
    const bool hasZero = sections.size() > 2 && !sections[2].isEmpty();
    Decimal magnitude = d;
    magnitude.negative = false;

    NumberMask m = parseSection((d.negative && hasNegative) ? sections[1] : sections[0]);
    if (rounded(magnitude, m.maxDec).isZero()) {
        // What rounds to zero shows as zero, never as "-0,00".
        if (hasZero)
            return applySection(parseSection(sections[2]), magnitude, false);
        return applySection(parseSection(sections[0]), magnitude, false);
    }
    if (d.negative && hasNegative)
        return applySection(m, magnitude, false); // the section writes its own sign
    return applySection(m, magnitude, d.negative);
}

} // namespace

QString formatDecimal(const QString& mask, QStringView decimalText)
{
    Decimal d;
    if (!parseDecimal(decimalText, d)) {
        bool ok = false;
        const double v = decimalText.toDouble(&ok); // float text with an exponent
        return ok ? formatFloat(mask, v) : decimalText.toString();
    }
    return formatExact(mask, d);
}

QString formatFloat(const QString& mask, double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Fifteen significant digits, so that a sum like 0.1 + 0.2 rounds as the decimal it stands for.
    int decimals = 15;
    if (value != 0) {
        const int e = static_cast<int>(std::floor(std::log10(std::abs(value))));
        decimals = std::clamp(14 - e, 0, 40);
    }
    Decimal d;
    parseDecimal(QString::number(value, 'f', decimals), d);
    return formatExact(mask, d);
}

namespace {

const char* const kMonths[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                               "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const kDays[] = {"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                             "quinta-feira", "sexta-feira", "sábado"};

QString two(int v) { return QString::number(v).rightJustified(2, u'0'); }

} // namespace

QString formatDateTime(const QString& mask, const QDateTime& value)
{
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    bool afterHour = false;
    const int n = static_cast<int>(mask.size());
    int i = 0;
    auto run = [&](QChar c) {
        int k = i;
        while (k < n && mask[k].toLower() == c)
            ++k;
        return k - i;
    };
    while (i < n) {
        const QChar c = mask[i];
        const QChar lc = c.toLower();
        if (c == u'\'' || c == u'"') {
            const int end = mask.indexOf(c, i + 1);
            const int stop = end < 0 ? n : end;
            out += mask.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (lc == u'd') {
            const int k = run(u'd');
            if (k == 1)
                out += QString::number(date.day());
            else if (k == 2)
                out += two(date.day());
            else if (k == 3)
                out += QString::fromUtf8(kDays[date.dayOfWeek() % 7]).left(3);
            else
                out += QString::fromUtf8(kDays[date.dayOfWeek() % 7]);
            i += k;
            afterHour = false;
        } else if (lc == u'm') {
            const int k = run(u'm');
            if (afterHour && k <= 2) {
                out += k == 1 ? QString::number(time.minute()) : two(time.minute());
            } else if (k == 1) {
                out += QString::number(date.month());
            } else if (k == 2) {
                out += two(date.month());
            } else if (k == 3) {
                out += QString::fromUtf8(kMonths[date.month() - 1]).left(3);
            } else {
                out += QString::fromUtf8(kMonths[date.month() - 1]);
            }
            i += k;
            afterHour = false;
        } else if (lc == u'y') {
            const int k = run(u'y');
            out += k <= 2 ? two(date.year() % 100) : QString::number(date.year());
            i += k;
            afterHour = false;
        } else if (lc == u'h') {
            const int k = run(u'h');
            out += k == 1 ? QString::number(time.hour()) : two(time.hour());
            i += k;
            afterHour = true;
        } else if (lc == u'n') {
            const int k = run(u'n');
            out += k == 1 ? QString::number(time.minute()) : two(time.minute());
            i += k;
            afterHour = false;
        } else if (lc == u's') {
            const int k = run(u's');
            out += k == 1 ? QString::number(time.second()) : two(time.second());
            i += k;
            afterHour = false;
        } else if (lc == u'z') {
            const int k = run(u'z');
            out += k >= 3 ? QString::number(time.msec()).rightJustified(3, u'0') : QString::number(time.msec());
            i += k;
        } else {
            out += c; // '/', ':', blanks and other literals
            ++i;
        }
    }
    return out;
}

QString formatEditMask(const QString& mask, const QString& text)
{
    // The mask's own text ends before the last two ';' fields.
    QString body = mask;
    QChar keep = u'1';
    QChar blank = u' ';
    const int last = mask.lastIndexOf(u';');
    if (last > 0) {
        const int before = mask.lastIndexOf(u';', last - 1);
        if (before >= 0) {
            body = mask.left(before);
            const QString k = mask.mid(before + 1, last - before - 1);
            if (!k.isEmpty())
                keep = k[0];
            const QString b = mask.mid(last + 1);
            if (!b.isEmpty())
                blank = b[0];
        }
    }
    if (keep != u'0')
        return text;
    static const QString placeholders = QStringLiteral("90#LlAaCc");
    QString out;
    int pos = 0;
    int caseMode = 0; // 1 upper, -1 lower
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (c == u'\\' && i + 1 < body.size()) {
            out += body[++i];
        } else if (c == u'>') {
            caseMode = 1;
        } else if (c == u'<') {
            caseMode = (i + 1 < body.size() && body[i + 1] == u'>') ? (++i, 0) : -1;
        } else if (c == u'!') {
            continue;
        } else if (placeholders.contains(c)) {
            QChar v = pos < text.size() ? text[pos] : blank;
            ++pos;
            if (caseMode == 1)
                v = v.toUpper();
            else if (caseMode == -1)
                v = v.toLower();
            out += v;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace report
