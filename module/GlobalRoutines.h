#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QWidget;

namespace db {
class Query;
}

namespace fiscal {

// Module-wide routines on the shared connection ("Data_Base"). Each database routine runs one
// statement on fiscal::database(); database errors pass on unchanged unless said otherwise.

// Switch of the audit log: false at load; windows that log set it, nothing sets it back.
extern bool LogAuditoriaAtivo;

// The login in upper case (the client works under SET ROLE tresk_user after logging in).
QString UsuarioAtual();
// The session's current company (a 32-bit integer), Null when none is set.
QVariant EmpresaAtual();
// The server's wall-clock time, whole seconds.
QDateTime DataServidor();

// "<Todas>" for a code of 0 or less; otherwise the company's name in upper case, empty when
// the company does not exist.
QString NomeEmpresa(double codigo);

// The current company's logo; null when there is none, it is not an image or anything fails.
// Never raises.
std::unique_ptr<QImage> LogotipoEmpresa();

// The value of one setting of tresk.config_tresk; Null when the table has no row.
// `column` is pasted into the SQL: only column names written in the code, never user text.
QVariant ValorConfiguracao(const QString& column);

// The first column of "SELECT fields FROM table WHERE keyField = :1 [AND (extraCondition)]"
// with key bound as text; Null when no row matches.
// table, fields, keyField and extraCondition are pasted into the SQL: only texts written in the
// code, never user text. Values belong in key.
QVariant BuscaValor(const QString& table, const QString& fields, const QString& keyField,
                    const QString& extraCondition, const QVariant& key);
// The statement BuscaValor runs.
QString BuscaValorSql(const QString& table, const QString& fields, const QString& keyField,
                      const QString& extraCondition);

// Next value of a sequence. The name is bound as a value, never put into the SQL. A missing
// sequence (or a name that is no sequence) raises "Sequence <name> não existe!"; any other
// failure (a lost connection, no right) passes on as it is.
double ProximoSequencial(const QString& sequenceName);

// Scratch lists in tresk.clausula_in (private to the database session): empties one key.
void LimpaClausulaIn(int chave);
// Adds one value to a list, in NUMERO (short, int, float, double, uchar), DATA (QDate, QDateTime)
// or CARACTER (QString). Any other kind of value raises "Tipo de dado inválido!". Not committed.
void InsereClausulaIn(int chave, const QVariant& dado);

// One row of tresk.log_tresk, written when the setting ativa_log_auditoria is 0, the user is not
// the schema owner TRESK and LogAuditoriaAtivo is set. Commits the connection's whole pending
// work with it; a database error of the insert is swallowed (a lost connection is not).
void GravaLogAuditoria(const QString& log, const QString& action, const QString& formName);

// State-registration check: 0 valid, 1 invalid. "ISENTO" (exactly) is valid; dots are dropped.
int ValidaInscricaoEstadual(const QString& inscricao, const QString& uf);

// Switches the named optional sections of the query's SQL. Active: "/*N(I)*/ ... /*N(F)*/";
// inactive: "/*N(R) ... N(R)*/", one comment, with every ':' inside doubled so that its
// parameters disappear. Every section of each name is switched; the text is written back
// (closing the query; parameter values survive by name).
void AlternaBlocosSQL(db::Query& query, const QStringList& names, bool enable);

// Makes the controls inside the container editable or locked: text editors become read-only,
// buttons, radio groups, check boxes, spin and date editors, combo boxes and table/tree views
// are disabled. Goes down into nested containers; other widgets stay as they are.
void HabilitaControles(QWidget* container, bool enable);

// Whether the current record of the query holds changes (false for no query, a closed or an
// empty one). Blob fields count by their modified flag; in edit state the others by the text of
// new against old value, in insert state by being non-null.
bool RegistroAlterado(db::Query* query);

} // namespace fiscal
