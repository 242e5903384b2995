// Block H: the inventory.
#include "efd/current/Run019.h"

namespace efd {

void preparaInventario(Run019&) {}

void blocoH(Run019& run)
{
    const bool temMovimento = run.totalInventario > 0;
    run.writeOpener(QStringLiteral("Q_RegistroH001"), QStringLiteral("H001"), temMovimento);
    run.file().closeBlock(QStringLiteral("H990"));
}

} // namespace efd
