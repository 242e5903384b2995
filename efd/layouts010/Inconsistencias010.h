#pragma once

#include "db/Query.h"

#include <QDate>

#include <memory>

class QWidget;

namespace efd {

// Q_Inscricao of layouts 010 to 013 for the company and period, opened on the run's connection
// (the run's keys are that session's).
std::unique_ptr<db::Query> abreInconsistencias010(db::Connection& connection, int codigoEmpresa,
                                                  const QDate& dataInicial, const QDate& dataFinal, int leiaute);

// The end of a run: when the report has rows, asks whether to see them and previews them on
// Yes (efd::visualizaInconsistencias). Errors pass on to the run's failure path.
void ofereceInconsistencias010(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                               const QDate& dataFinal, QWidget* owner, int leiaute);

} // namespace efd
