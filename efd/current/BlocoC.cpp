// Block C: goods documents. The families are written in the file's order; each lives in its own file.
#include "efd/current/Run019.h"

namespace efd {

bool temDocumentosC100(Run019& run); // BlocoC100.cpp

// The queries whose rows say whether block C has data; each family opens its own again.
static bool temDocumentos(Run019& run)
{
    bool tem = temDocumentosC100(run);
    for (const char* name : {"Q_RegistroC400", "Q_RegistroC500", "Q_RegistroC800", "Q_RegistroC860"}) {
        const QString q = QString::fromLatin1(name);
        if (run.hasQuery(q) && !run.open(q).isEmpty())
            tem = true;
    }
    return tem;
}

void blocoC(Run019& run)
{
    run.writeOpener(QStringLiteral("Q_RegistroC001"), QStringLiteral("C001"), temDocumentos(run));
    blocoC100(run);
    blocoC400(run);
    blocoC500(run);
    blocoC800(run);
    blocoC860(run);
    run.file().closeBlock(QStringLiteral("C990"));
}

} // namespace efd
