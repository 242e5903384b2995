#pragma once

#include <QDate>
#include <QDateTime>

#include <cstdint>

namespace xlsx::detail {

// Little-endian integers appended to a byte buffer (a std::string or a vector of bytes), as the
// binary workbook and the zip package both store them.
template <typename Bytes>
void put16(Bytes& b, std::uint32_t v)
{
    using Byte = typename Bytes::value_type;
    b.push_back(static_cast<Byte>(v & 0xFF));
    b.push_back(static_cast<Byte>((v >> 8) & 0xFF));
}

template <typename Bytes>
void put32(Bytes& b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

template <typename Bytes>
void put64(Bytes& b, std::uint64_t v)
{
    put32(b, static_cast<std::uint32_t>(v & 0xFFFFFFFFu));
    put32(b, static_cast<std::uint32_t>(v >> 32));
}

// A spreadsheet's serial of a moment: days since 30/12/1899 (its 1900 leap day included) and
// the day's fraction.
inline double serial(const QDateTime& v)
{
    const qint64 days = QDate(1899, 12, 30).daysTo(v.date());
    return static_cast<double>(days) + v.time().msecsSinceStartOfDay() / 86400000.0;
}

} // namespace xlsx::detail
