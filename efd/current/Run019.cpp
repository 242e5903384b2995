#include "efd/current/Run019.h"

#include "SqlCatalog.h"
#include "efd/engine/AjustesDaSessao.h"
#include "efd/engine/PeriodSnapshot.h"
#include "dialogs/Dialogs.h"

#include <QSet>

namespace efd {

Run019::Run019(db::Connection& connection, int codigoEmpresa, int idApuracaoIcms, const QDate& dataInicial,
               const QDate& dataFinal, const QString& caminhoArquivo, const Opcoes019& options, QStringList sqlFolders)
    : Generator(connection, sqlFolders.isEmpty() ? pastasDoLeiaute(options.leiaute) : std::move(sqlFolders)),
      v_CodigoEmpresa(codigoEmpresa), v_idApuracaoIcms(idApuracaoIcms),
      v_DataInicial(dataInicial), v_DataFinal(dataFinal), v_caminhoArquivo(caminhoArquivo.trimmed()), opcoes(options)
{
    setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
    setParam(QStringLiteral("id_apuracao_icms"), idApuracaoIcms);
    setParam(QStringLiteral("id_apuracao"), idApuracaoIcms);
    setParam(QStringLiteral("data_inicial"), dataInicial);
    setParam(QStringLiteral("data_final"), dataFinal);
    setParam(QStringLiteral("codigo_finalidade"), opcoes.finalidade);
    // The account that H010 names, for record 0500: set by the inventory pass when it has lines.
    setParam(QStringLiteral("conta_inventario"), QVariant());
    setParam(QStringLiteral("numero_conta_inventario"), QVariant());
    // Every record query reads the period's documents from this one picture, so that a
    // document another session changes meanwhile is written all as it was.
    setPreparation([this] {
        takePeriodSnapshot(this->connection(), v_CodigoEmpresa, v_DataInicial, v_DataFinal, folders());
    });
}

QStringList pastasDoLeiaute(int leiaute)
{
    QStringList pastas;
    if (leiaute == 14 || leiaute == 15) {
        if (leiaute == 14)
            pastas << QStringLiteral("efd/layouts014/014");
        return pastas << QStringLiteral("efd/layouts014/015") << QStringLiteral("efd/current/019");
    }
    if (leiaute >= 21)
        pastas << QStringLiteral("efd/current/021");
    if (leiaute >= 20)
        pastas << QStringLiteral("efd/current/020");
    if (leiaute <= 17)
        pastas << QStringLiteral("efd/current/017");
    if (leiaute <= 18)
        pastas << QStringLiteral("efd/current/018");
    pastas << QStringLiteral("efd/current/019");
    return pastas;
}

bool pastaDe019(const QString& pasta)
{
    return pasta == QLatin1String("efd/current/019") || pasta == QLatin1String("efd/current/020")
           || pasta == QLatin1String("efd/current/021");
}

QString sqlDoLeiaute(int leiaute, const QString& name)
{
    return fiscal::sqlFromLayers(pastasDoLeiaute(leiaute), name);
}

qint64 Run019::criaTabelaDoPeriodo(const QString& tabela, const QString& consulta)
{
    // Without the server's notice when there is none.
    if (connection().selectValue(QStringLiteral("SELECT to_regclass(:t) IS NOT NULL"),
                                 {{QStringLiteral("t"), QStringLiteral("pg_temp.") + tabela}}).toBool())
        connection().exec(QStringLiteral("DROP TABLE pg_temp.") + tabela);
    const QString nome = consulta + QStringLiteral("_cria");
    defineQuery(nome, QStringLiteral("CREATE TEMP TABLE %1 AS\n").arg(tabela) + fiscal::sqlFromLayers(folders(), consulta));
    const qint64 linhas = bind(nome).execSql();
    // The planner has no statistics of a temporary table otherwise; these are small.
    connection().exec(QStringLiteral("ANALYZE pg_temp.") + tabela);
    return linhas;
}

bool Run019::temRegistro(const QString& codigo) const
{
    // The record set of layout 019 less what the older layouts lack, plus what only they have.
    static const QSet<QString> ausentes15{"C855", "C895", "E530", "K010", "K260", "K265", "1601"};
    static const QSet<QString> ausentes14{"K290", "K291", "K292", "K300", "K301", "K302"};
    static const QSet<QString> sos15{"0210", "1600"};
    if (declaraGrupo(leiaute()))
        return !sos15.contains(codigo);
    return !ausentes15.contains(codigo) && (leiaute() == 15 || !ausentes14.contains(codigo));
}

void Run019::execute()
{
    escreveArquivo(*this, v_caminhoArquivo, [this] {
        const AjustesDaSessao ajustes(connection());
        prepare();
        // The run works on its own connection only, so that runs of other sessions stay apart.
        for (int chave : chavesDaGeracao())
            if (chave != 92 || temRegistro(QStringLiteral("K291"))) // a layout without K291 leaves key 92 alone
                limpaClausulaIn(connection(), chave);
        passesInconsistencia(*this);
        if (open(QStringLiteral("Q_Registro0100")).isEmpty())
            recusa(QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao período "
                                  "selecionado! "));
        if (opcoes.blocoH)
            preparaInventario(*this);
        registro0000(*this);
        passe1400(*this);
        registros0001a0005(*this);
        if (!open(QStringLiteral("Q_Registro0100")).isEmpty()) {
            registro0015e0100(*this);
            if (opcao0000(QStringLiteral("gera_bloco_k")) == 1)
                passeBlocoK(*this);
            passes1601e1100(*this);
            passeC100C160(*this);
            registro0150(*this);
            registros0190a0305(*this);
            registros0400a0600(*this);
        }
        file().closeBlock(QStringLiteral("0990"));
        blocoB(*this);
        blocoC(*this);
        blocoD(*this);
        blocoE(*this);
        blocoG(*this);
        blocoH(*this);
        blocoK(*this);
        bloco1(*this);
        file().writeBlock9(query(QStringLiteral("Q_Registro9001")), query(QStringLiteral("Q_Registro9900")));
    });
}

} // namespace efd
