// Block E: the apportionment of ICMS, ICMS ST, DIFAL/FCP and IPI.
#include "efd/current/Run019.h"

namespace efd {

void blocoE(Run019& run)
{
    run.file().startBlock();
    run.writeRecord(QStringLiteral("Q_RegistroE001"), 2, QStringLiteral("E001"));
    run.file().closeBlock(QStringLiteral("E990"));
}

} // namespace efd
