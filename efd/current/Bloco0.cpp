// Block 0: the company, the period, the accountant and the tables the other blocks point to.
#include "efd/current/Run019.h"

namespace efd {

void registro0000(Run019& run)
{
    // Its row stays open for the whole run: the options of the period steer the blocks.
    run.writeRecord(QStringLiteral("Q_Registro0000"), 15, QStringLiteral("0000"));
    run.setParam(QStringLiteral("gera_bloco_1400"), run.opcao0000(QStringLiteral("gera_bloco_1400")));
}

void registros0001a0005(Run019& run)
{
    // The block counter runs from the start of the file here, so 0990 counts 0000 too, as the
    // layout's QTD_LIN_0 does.
    run.writeRecord(QStringLiteral("Q_Registro0001"), 2, QStringLiteral("0001"));
    run.writeRecord(QStringLiteral("Q_Registro0002"), 2, QStringLiteral("0002"));
    run.writeRecord(QStringLiteral("Q_Registro0005"), 10, QStringLiteral("0005"));
}

void registro0015e0100(Run019& run)
{
    run.writeRecord(QStringLiteral("Q_Registro0100"), 14, QStringLiteral("0100"));
}

void registro0150(Run019&) {}
void registros0190a0305(Run019&) {}
void registros0400a0600(Run019&) {}

} // namespace efd
