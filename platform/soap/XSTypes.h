#pragma once

#include <QDateTime>
#include <QString>

#include <atomic>
#include <memory>

namespace soap {

// xs:decimal held exactly, as its lexical text ("-12.50"); an empty text is an empty value.
class TXSDecimal {
public:
    TXSDecimal() { ++s_live; }
    explicit TXSDecimal(const QString& decimalString);
    TXSDecimal(const TXSDecimal&) = delete;
    TXSDecimal& operator=(const TXSDecimal&) = delete;
    virtual ~TXSDecimal() { --s_live; }

    const QString& DecimalString() const { return m_text; }
    // False (and the value unchanged) when the text is not an xs:decimal.
    bool setDecimalString(const QString& text);
    double AsDouble() const { return m_text.toDouble(); }

    // Objects alive now; the ownership tests read it.
    static int instances() { return s_live.load(); }

private:
    QString m_text;
    static inline std::atomic<int> s_live{0};
};

// xs:dateTime: a moment with or without a time-zone offset.
class TXSDateTime {
public:
    TXSDateTime() { ++s_live; }
    explicit TXSDateTime(const QDateTime& value) : m_value(value) { ++s_live; }
    TXSDateTime(const TXSDateTime&) = delete;
    TXSDateTime& operator=(const TXSDateTime&) = delete;
    virtual ~TXSDateTime() { --s_live; }

    const QDateTime& AsDateTime() const { return m_value; }
    void setAsDateTime(const QDateTime& value) { m_value = value; }
    // Lexical form, e.g. "2024-03-01T08:30:00" or "2024-03-01T08:30:00-03:00".
    QString NativeToXS() const;
    // False (and the value unchanged) when the text is not an xs:dateTime.
    bool XSToNative(const QString& text);

    static int instances() { return s_live.load(); }

private:
    QDateTime m_value;
    static inline std::atomic<int> s_live{0};
};

// An XML document held by counted reference (a member of this type releases it with its holder).
struct XMLDocument {
    QString xml;
};
using IXMLDocument = std::shared_ptr<XMLDocument>;

} // namespace soap
