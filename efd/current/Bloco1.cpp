// Block 1: other information.
#include "efd/current/Run019.h"

namespace efd {

void passe1400(Run019&) {}
void passes1601e1100(Run019&) {}

void bloco1(Run019& run)
{
    run.writeOpener(QStringLiteral("Q_Registro1001"), QStringLiteral("1001"), false);
    run.file().closeBlock(QStringLiteral("1990"));
}

} // namespace efd
