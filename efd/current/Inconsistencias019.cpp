// The collections the inconsistency report reads (keys 12 and 16), the report's query and the
// audit entries of the EFD window.
#include "efd/current/Inconsistencias019.h"

#include "DataModule.h"
#include "GlobalRoutines.h"
#include "SqlCatalog.h"
#include "dialogs/Dialogs.h"
#include "efd/current/ExportacaoEFD318.h"
#include "efd/current/Run019.h"
#include "efd/engine/TextosAlterados.h"
#include "forms/Preview.h"
#include "report/Report.h"

#include <libpq-fe.h>

#include <exception>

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
    marcaCnpjComLetras(run.connection(), run.leiaute(), run.v_idApuracaoIcms);
}

std::unique_ptr<db::Query> abreInconsistencias(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                                               const QDate& dataFinal, int leiaute)
{
    auto q = std::make_unique<db::Query>(
        connection, sqlDoLeiaute(leiaute, QStringLiteral("Q_Inscricao")));
    q->objectName = QStringLiteral("Q_Inscricao");
    q->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(codigoEmpresa);
    q->paramByName(QStringLiteral("data_inicial")).setAsDate(dataInicial);
    q->paramByName(QStringLiteral("data_final")).setAsDate(dataFinal);
    q->open();
    incluiTextosAlterados(*q);
    return q;
}

bool temInconsistencias(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial, const QDate& dataFinal,
                        int leiaute)
{
    return !abreInconsistencias(connection, codigoEmpresa, dataInicial, dataFinal, leiaute)->isEmpty();
}

std::unique_ptr<report::Report> relatorioInconsistencias(db::Query& inscricao)
{
    auto r = std::make_unique<report::Report>();
    r->objectName = QStringLiteral("RB_Inscricao");
    r->page.paper = QPageSize::A4;
    r->page.orientation = QPageLayout::Portrait;
    const double margem = report::mmToUnits(6.35);
    r->page.margins = QMarginsF(margem, margem, margem, margem);
    r->dataSet = &inscricao;
    r->printIfEmpty = false;
    const double largura = r->page.contentWidth();

    QFont normal = report::defaultFont();
    normal.setPointSizeF(8);
    QFont negrito = normal;
    negrito.setBold(true);

    // The four columns of every section: code, name, detail, state.
    struct Coluna {
        const char* rotulo;
        const char* valor;
        double esquerda, largura;
    };
    const Coluna colunas[] = {{"COLUNA_CODIGO", "CODIGO", 0, 100},
                              {"COLUNA_NOME", "NOME", 104, 380},
                              {"COLUNA_DETALHE", "RG_INSCRICAO", 488, 180},
                              {"COLUNA_UF", "UF", 672, largura - 672}};
    const auto linha = [&](report::Band& band, const QString& nome, double top) {
        auto& l = band.add<report::Shape>(nome);
        l.kind = report::Shape::Kind::HorizontalLine;
        l.setGeometry(0, top, largura, 1);
    };

    report::Group& secao = r->addGroup(QStringLiteral("ppGroup1"));
    secao.fieldName = QStringLiteral("RELATORIO");
    secao.keepTogether = true;
    report::Band& cabecalho = secao.header();
    cabecalho.name = QStringLiteral("ppGroupHeaderBand1");
    cabecalho.height = 44;
    auto& titulo = cabecalho.addField(QStringLiteral("ppDBText1"), QStringLiteral("RELATORIO"), 0, 2, largura, 17);
    titulo.font = negrito;
    linha(cabecalho, QStringLiteral("ppLine1"), 21);
    report::Band& detalhe = r->detail();
    detalhe.name = QStringLiteral("ppDetailBand1");
    detalhe.height = 15;
    int n = 1;
    for (const Coluna& c : colunas) {
        auto& rotulo = cabecalho.addField(QStringLiteral("ppDBText%1").arg(++n), QString::fromLatin1(c.rotulo),
                                          c.esquerda, 25, c.largura, 16);
        rotulo.font = normal;
        auto& valor = detalhe.addField(QStringLiteral("ppDBText%1").arg(n + 4), QString::fromLatin1(c.valor),
                                       c.esquerda, 0, c.largura, 15);
        valor.font = normal;
    }

    report::Aggregate& soma = r->addSum(QStringLiteral("ppDBCalc1"), detalhe, QStringLiteral("CONTADOR"));
    soma.resetWith(secao);
    report::Band& rodape = secao.footer();
    rodape.name = QStringLiteral("ppGroupFooterBand1");
    rodape.height = 24;
    linha(rodape, QStringLiteral("ppLine2"), 1);
    auto& texto = rodape.addLabel(QStringLiteral("ppLabel1"), QStringLiteral("Numero de inconsistências encontradas: "),
                                  0, 4);
    texto.font = negrito;
    texto.autoSize = true;
    auto& total = rodape.add<report::AggregateText>(QStringLiteral("ppDBCalc1Text"));
    total.aggregate = &soma;
    total.font = negrito;
    total.setGeometry(texto.textWidth(texto.caption) + 4, 4, 80, 17);
    linha(rodape, QStringLiteral("ppLine3"), 22);
    return r;
}

std::function<void(report::Report&, QWidget*)> visualizaInconsistencias = [](report::Report& report, QWidget* owner) {
    fiscal::TF_Preview::Visualizar(report, owner);
};

void perguntaEVisualizaInconsistencias(db::Query& inscricao, QWidget* owner)
{
    if (inscricao.isEmpty())
        return;
    if (dialogs::show(dialogs::Kind::Information,
                      QStringLiteral("O arquivo foi gerado com algumas Inconsistências! Deseja visualizá-las ?"),
                      dialogs::Yes | dialogs::No, {}, owner)
        != dialogs::Yes)
        return;
    const std::unique_ptr<report::Report> relatorio = relatorioInconsistencias(inscricao);
    visualizaInconsistencias(*relatorio, owner);
}

void ofereceInconsistencias(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                            const QDate& dataFinal, QWidget* owner, int leiaute)
{
    QString falha;
    try {
        const std::unique_ptr<db::Query> q = abreInconsistencias(connection, codigoEmpresa, dataInicial, dataFinal, leiaute);
        perguntaEVisualizaInconsistencias(*q, owner);
        return;
    } catch (const db::Abort&) {
        throw;
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    } catch (...) {
    }
    // The file is written and complete: only the report failed.
    dialogs::error(QStringLiteral("O arquivo foi gerado, mas o relatório de inconsistências não pôde ser exibido.")
                       + (falha.isEmpty() ? QString() : QStringLiteral("\n") + falha),
                   owner);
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
    // A run reading one picture commits the entry with the rest at its end.
    if (!connection.inPicture())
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

namespace fiscal {

void TF_ExportacaoEFD318::ofereceInconsistencias()
{
    efd::ofereceInconsistencias(database(), v_CodigoEmpresa, v_DataInicial, v_DataFinal, this, leiaute());
}

} // namespace fiscal
