// Block C: goods documents.
#include "efd/current/Run019.h"

namespace efd {

void passeC100C160(Run019&) {}

void blocoC(Run019& run)
{
    run.writeOpener(QStringLiteral("Q_RegistroC001"), QStringLiteral("C001"), false);
    run.file().closeBlock(QStringLiteral("C990"));
}

} // namespace efd
