#include "efd/current/Run019.h"

#include "dialogs/Dialogs.h"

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
}

QStringList pastasDoLeiaute(int leiaute)
{
    QStringList pastas;
    if (leiaute <= 17)
        pastas << QStringLiteral("efd/current/017");
    if (leiaute <= 18)
        pastas << QStringLiteral("efd/current/018");
    pastas << QStringLiteral("efd/current/019");
    return pastas;
}

int Run019::opcao0000(const QString& column)
{
    db::Query& q = q0000();
    if (!q.active() || q.isEmpty())
        return 0;
    db::Field* f = q.findField(column);
    return (f && !f->isNull()) ? static_cast<int>(f->asInteger()) : 0;
}

void Run019::recusa(const QString& mensagem)
{
    dialogs::error(mensagem);
    db::abort();
}

namespace {

// The run sends hundreds of mid-sized statements over the period's views; compiling each one
// costs more than it saves, so the session runs them without JIT and gets its setting back after.
class SemJit {
public:
    explicit SemJit(db::Connection& c) : m_c(c)
    {
        m_anterior = c.selectValue(QStringLiteral("SELECT current_setting('jit')")).toString();
        c.selectValue(QStringLiteral("SELECT set_config('jit', 'off', false)"));
    }
    ~SemJit()
    {
        try {
            if (m_c.connected())
                m_c.selectValue(QStringLiteral("SELECT set_config('jit', :anterior, false)"),
                                {{QStringLiteral("anterior"), m_anterior}});
        } catch (...) {
            // a broken connection has no session left to restore
        }
    }
    SemJit(const SemJit&) = delete;
    SemJit& operator=(const SemJit&) = delete;

private:
    db::Connection& m_c;
    QString m_anterior;
};

} // namespace

void Run019::execute()
{
    file().open(v_caminhoArquivo);
    try {
        const SemJit semJit(connection());
        // The run works on its own connection only, so that runs of other sessions stay apart.
        for (int chave : chavesDaGeracao())
            connection().exec(QStringLiteral("DELETE FROM tresk.clausula_in WHERE CHAVE = :Chave"), {{QStringLiteral("Chave"), chave}});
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
        file().close();
    } catch (...) {
        // A failed generation leaves no file that could be taken for a declaration.
        file().discard();
        throw;
    }
}

} // namespace efd
