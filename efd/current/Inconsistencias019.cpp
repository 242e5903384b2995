// The collections the inconsistency report reads (keys 12 and 16), the report's query and the
// audit entries of the EFD window.
#include "efd/current/Inconsistencias019.h"

#include "GlobalRoutines.h"
#include "SqlCatalog.h"
#include "efd/current/Run019.h"

#include <libpq-fe.h>

namespace efd {

namespace {

// A list of key numbers stored row by row, as the report reads them back.
void coleta(Run019& run, const QString& query, const QString& column, int chave)
{
    db::Query& q = run.open(query);
    db::Query& inclui = run.query(QStringLiteral("Q_InsereClausulaIn"));
    for (q.first(); !q.eof(); q.next()) {
        inclui.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
        inclui.paramByName(QStringLiteral("DADOS")).setValue(q[column].value());
        inclui.execSql();
    }
    q.close();
}

bool conexaoPerdida(db::Connection& conn)
{
    return !conn.handle() || PQstatus(conn.handle()) != CONNECTION_OK;
}

bool executaIgnorandoErro(db::Connection& conn, const QString& sql, const QVariantMap& params = {})
{
    try {
        conn.exec(sql, params);
        return true;
    } catch (const db::Error&) {
        if (conexaoPerdida(conn))
            throw;
        return false;
    }
}

} // namespace

void passesInconsistencia(Run019& run)
{
    coleta(run, QStringLiteral("Q_ValidaRegistroC400"), QStringLiteral("sequencial_nota_saida"), 12);
    coleta(run, QStringLiteral("Q_ValidaRegistroC197"), QStringLiteral("sequencial_nota_entrada"), 16);
    coleta(run, QStringLiteral("Q_ValidaRegistroD197"), QStringLiteral("sequencial_nota_entrada"), 16);
}

std::unique_ptr<db::Query> abreInconsistencias(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                                               const QDate& dataFinal)
{
    auto q
        = std::make_unique<db::Query>(connection, fiscal::sqlText(QStringLiteral("efd/current/019/Q_Inscricao.sql")));
    q->objectName = QStringLiteral("Q_Inscricao");
    q->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(codigoEmpresa);
    q->paramByName(QStringLiteral("data_inicial")).setAsDate(dataInicial);
    q->paramByName(QStringLiteral("data_final")).setAsDate(dataFinal);
    q->open();
    return q;
}

bool temInconsistencias(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial, const QDate& dataFinal)
{
    return !abreInconsistencias(connection, codigoEmpresa, dataInicial, dataFinal)->isEmpty();
}

void GravaLogAuditoria(db::Connection& connection, const QString& log, const QString& action, const QString& formName)
{
    // Written while the setting is 0 (Null or 1 stop): that is the switch's meaning.
    bool ok = false;
    const QVariant ativa = connection.selectValue(QStringLiteral("SELECT ativa_log_auditoria FROM TRESK.CONFIG_TRESK"));
    if (ativa.isNull() || ativa.toDouble(&ok) != 0 || !ok)
        return;
    if (connection.selectValue(QStringLiteral("select upper(session_user)")).toString() == QLatin1String("TRESK"))
        return;
    if (!fiscal::LogAuditoriaAtivo)
        return;

    const QString insert = QStringLiteral("insert into TRESK.LOG_TRESK (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                                          "  values (upper(session_user), localtimestamp(0), :form, :action, :log )");
    const QVariantMap params
        = {{QStringLiteral("form"), formName}, {QStringLiteral("action"), action}, {QStringLiteral("log"), log}};
    if (!connection.inTransaction()) {
        executaIgnorandoErro(connection, insert, params); // commits itself
        return;
    }
    // The entry commits the pending work; a failing insert must not take that work with it.
    if (executaIgnorandoErro(connection, QStringLiteral("SAVEPOINT grava_log_auditoria"))) {
        if (executaIgnorandoErro(connection, insert, params))
            executaIgnorandoErro(connection, QStringLiteral("RELEASE SAVEPOINT grava_log_auditoria"));
        else
            executaIgnorandoErro(connection, QStringLiteral("ROLLBACK TO SAVEPOINT grava_log_auditoria"));
    }
    executaIgnorandoErro(connection, QStringLiteral("COMMIT"));
}

QString logProcessamentoInventario(const QVariant& empresa, const QDate& dataInicial, const QDate& dataFinal,
                                   const QString& dataBase, int opcaoInclusao)
{
    static const char* const opcoes[] = {"Valores do Sistema", "Último Processamento", "Vazio"};
    const QString opcao
        = opcaoInclusao >= 0 && opcaoInclusao <= 2 ? QString::fromUtf8(opcoes[opcaoInclusao]) : QString();
    return QStringLiteral(" Empresa: ") + empresa.toString() + QStringLiteral(" Período: ")
        + dataInicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ")
        + dataFinal.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Data Base: ") + dataBase
        + QStringLiteral(" Opção de Inclusão: ") + opcao;
}

QString logK235NaoLocalizado(const QString& dtInicio, const QString& dtFinal, const QString& codigoEmpresa,
                             const QString& codItem, const QString& qtdeEnc, const QString& codDocOp,
                             const QString& agrupamento)
{
    return QStringLiteral("Q_RegistroK235_DESOSSA - Não localizado ;") + dtInicio + u';' + dtFinal + u';'
        + codigoEmpresa + u';' + codItem + u';' + qtdeEnc + QStringLiteral("; ") + codDocOp + QStringLiteral("; ")
        + agrupamento;
}

} // namespace efd
