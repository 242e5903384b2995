#include "XSTypes.h"

#include <QRegularExpression>

namespace soap {

namespace {
bool isDecimalText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return pattern.match(text).hasMatch();
}
} // namespace

TXSDecimal::TXSDecimal(const QString& decimalString)
{
    ++s_live;
    setDecimalString(decimalString);
}

bool TXSDecimal::setDecimalString(const QString& text)
{
    if (!text.isEmpty() && !isDecimalText(text))
        return false;
    m_text = text;
    return true;
}

QString TXSDateTime::NativeToXS() const
{
    if (!m_value.isValid())
        return {};
    if (m_value.timeSpec() == Qt::LocalTime)
        return m_value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    return m_value.toString(Qt::ISODateWithMs);
}

bool TXSDateTime::XSToNative(const QString& text)
{
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid())
        return false;
    m_value = parsed;
    return true;
}

} // namespace soap
