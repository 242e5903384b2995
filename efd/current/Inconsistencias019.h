#pragma once

#include "db/Query.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QWidget;

namespace report {
class Report;
}

namespace efd {

// The inconsistency report of a generation (Q_Inscricao) for the company and period, opened on
// the connection the run worked on: the run's keys are private to that session.
std::unique_ptr<db::Query> abreInconsistencias(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                                               const QDate& dataFinal, int leiaute = 19);
// Whether the report has rows (the window then offers to show it).
bool temInconsistencias(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                        const QDate& dataFinal, int leiaute = 19);

// RB_Inscricao over an open Q_Inscricao: one group per section title with its column captions,
// the rows, and the number of inconsistencies of the section.
std::unique_ptr<report::Report> relatorioInconsistencias(db::Query& inscricao);

// Shows the report: the module's preview window, owned by `owner` (tests put another here).
extern std::function<void(report::Report& report, QWidget* owner)> visualizaInconsistencias;

// Over an open report: when it has rows, asks whether to see them and shows them on Yes.
void perguntaEVisualizaInconsistencias(db::Query& inscricao, QWidget* owner);

// The end of a run: when the report has rows, asks whether to see them and shows them on Yes.
// The file is complete by then, so a failure here is the report's, told as such; it never
// turns the generation into a failed one.
void ofereceInconsistencias(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                            const QDate& dataFinal, QWidget* owner, int leiaute = 19);

// The audit log of the EFD window on a given connection: one row of tresk.log_tresk, written
// while the setting ativa_log_auditoria is 0, the user is not the schema owner TRESK and
// fiscal::LogAuditoriaAtivo is set. Commits the connection's pending work with it; a server
// error of the insert is swallowed, a lost connection is not.
void GravaLogAuditoria(db::Connection& connection, const QString& log, const QString& action = QStringLiteral("Insert"),
                       const QString& formName = QStringLiteral("F_ExportacaoEFD"));

// The texts of the window's audit entries.
// Processing of the saved inventory: opcaoInclusao 0 system values, 1 last processing, 2 empty.
QString logProcessamentoInventario(const QVariant& empresa, const QDate& dataInicial, const QDate& dataFinal,
                                   const QString& dataBase, int opcaoInclusao);
// A bloco K production order for which no consumption query returned a line (the K230 row's
// values as text).
QString logK235NaoLocalizado(const QString& dtInicio, const QString& dtFinal, const QString& codigoEmpresa,
                             const QString& codItem, const QString& qtdeEnc, const QString& codDocOp,
                             const QString& agrupamento);

} // namespace efd
