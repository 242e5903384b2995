// Block K: production and stock.
#include "efd/current/Run019.h"

namespace efd {

void passeBlocoK(Run019&) {}

void blocoK(Run019& run)
{
    run.writeOpener(QStringLiteral("Q_RegistroK001"), QStringLiteral("K001"), false);
    run.file().closeBlockWith(run.query(QStringLiteral("Q_RegistroK990")), QStringLiteral("K990"));
}

} // namespace efd
