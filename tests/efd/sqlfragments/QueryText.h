#pragma once

#include <QStringList>

namespace efdtest {

// The SQL folders a layout's generator reads, nearest first ("002".."019" as 2..19).
QStringList pastasDoLeiaute(int leiaute);

} // namespace efdtest
