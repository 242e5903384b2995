// Block B: ISS of the Federal District; this design always declares it without data.
#include "efd/current/Run019.h"

namespace efd {

void blocoB(Run019& run)
{
    run.file().startBlock();
    run.writeRecord(QStringLiteral("Q_RegistroB001"), 2, QStringLiteral("B001"));
    run.file().closeBlock(QStringLiteral("B990"));
}

} // namespace efd
