// Block C: the fiscal-printer (C400) and utility-bill (C500) families, and the pre-check that
// lists fiscal-printer notes of an unregistered series for the inconsistency report (key 12).
#include "efd/engine/BlocosComuns.h"
#include "efd/layouts005/Run005.h"

#include <functional>
#include <initializer_list>

namespace efd {

void passeValidacaoC400_005(Run005& run)
{
    db::Query& q = run.open(QStringLiteral("Q_ValidaRegistroC400"));
    for (q.first(); !q.eof(); q.next())
        run.InsereClausulaIn(12, q[QStringLiteral("sequencial_nota_saida")].asFloat());
    q.close();
}

void blocoC400_005(Run005& run) { blocoC400Comum(run); }

void blocoC500_005(Run005& run) { blocoC500Comum(run, 27); }

} // namespace efd
