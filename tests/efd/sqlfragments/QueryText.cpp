#include "QueryText.h"

#include "efd/current/Run019.h"
#include "efd/first/Run002.h"
#include "efd/first/Run004.h"
#include "efd/layouts005/Run005.h"
#include "efd/layouts010/Run010.h"

namespace efdtest {

QStringList pastasDoLeiaute(int leiaute)
{
    if (leiaute == 2 || leiaute == 3)
        return efd::pastasDoLeiaute002(leiaute);
    if (leiaute == 4)
        return efd::pastasDoLeiaute004();
    if (leiaute >= 5 && leiaute <= 9)
        return efd::pastasDoLeiaute005(leiaute);
    if ((leiaute >= 10 && leiaute <= 13) || leiaute == 16)
        return efd::pastasDoLeiaute010(leiaute);
    if (leiaute >= 14 && leiaute <= 21)
        return efd::pastasDoLeiaute(leiaute);
    return {};
}

} // namespace efdtest
