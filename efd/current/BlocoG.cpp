// Block G: CIAP asset credits.
#include "efd/current/Run019.h"

namespace efd {

void blocoG(Run019& run)
{
    run.writeOpener(QStringLiteral("Q_RegistroG001"), QStringLiteral("G001"), run.temRegistroG110);
    run.file().closeBlock(QStringLiteral("G990"));
}

} // namespace efd
