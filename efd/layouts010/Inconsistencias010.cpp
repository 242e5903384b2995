// The inconsistency report offered at the end of a run of layouts 010 to 013.
#include "efd/layouts010/Inconsistencias010.h"

#include "SqlCatalog.h"
#include "dialogs/Dialogs.h"
#include "efd/current/Inconsistencias019.h"
#include "efd/engine/TextosAlterados.h"
#include "efd/layouts010/Run010.h"
#include "report/Report.h"

namespace efd {

std::unique_ptr<db::Query> abreInconsistencias010(db::Connection& connection, int codigoEmpresa,
                                                  const QDate& dataInicial, const QDate& dataFinal, int leiaute)
{
    auto q = std::make_unique<db::Query>(connection,
                                         fiscal::sqlFromLayers(pastasDoLeiaute010(leiaute), QStringLiteral("Q_Inscricao")));
    q->objectName = QStringLiteral("Q_Inscricao");
    q->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(codigoEmpresa);
    q->paramByName(QStringLiteral("data_inicial")).setAsDate(dataInicial);
    q->paramByName(QStringLiteral("data_final")).setAsDate(dataFinal);
    q->open();
    incluiTextosAlterados(*q);
    return q;
}

void ofereceInconsistencias010(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                               const QDate& dataFinal, QWidget* owner, int leiaute)
{
    const std::unique_ptr<db::Query> q = abreInconsistencias010(connection, codigoEmpresa, dataInicial, dataFinal, leiaute);
    perguntaEVisualizaInconsistencias(*q, owner);
}

} // namespace efd
