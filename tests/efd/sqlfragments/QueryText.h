#pragma once

#include <QStringList>

namespace efdtest {

// The SQL folders a layout's generator reads, nearest first ("002".."021" as 2..21).
QStringList pastasDoLeiaute(int leiaute);

} // namespace efdtest
