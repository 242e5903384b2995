// Block D: transport and communication documents.
#include "efd/current/Run019.h"

namespace efd {

void blocoD(Run019& run)
{
    run.writeOpener(QStringLiteral("Q_RegistroD001"), QStringLiteral("D001"), false);
    run.file().closeBlock(QStringLiteral("D990"));
}

} // namespace efd
