#include "efd/layouts005/Run005.h"

#include "dialogs/Dialogs.h"

namespace efd {

Run005::Run005(db::Connection& connection, int codigoEmpresa, int idApuracaoIcms, const QDate& dataInicial,
               const QDate& dataFinal, const QString& caminhoArquivo, const Opcoes005& options, QStringList sqlFolders)
    : Generator(connection, sqlFolders.isEmpty() ? pastasDoLeiaute005(options.leiaute) : std::move(sqlFolders)),
      v_CodigoEmpresa(codigoEmpresa), v_idApuracaoIcms(idApuracaoIcms), v_DataInicial(dataInicial),
      v_DataFinal(dataFinal), v_caminhoArquivo(caminhoArquivo.trimmed()), opcoes(options),
      nSeq_TabelaPreco(options.sequencialTabelaPreco)
{
    setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
    setParam(QStringLiteral("id_apuracao_icms"), idApuracaoIcms);
    setParam(QStringLiteral("id_apuracao"), idApuracaoIcms);
    setParam(QStringLiteral("data_inicial"), dataInicial);
    setParam(QStringLiteral("data_final"), dataFinal);
    setParam(QStringLiteral("codigo_finalidade"), opcoes.finalidade);
}

QStringList pastasDoLeiaute005(int leiaute)
{
    QStringList pastas;
    for (int l = qBound(5, leiaute, 9); l <= 9; ++l)
        pastas << QStringLiteral("efd/layouts005/%1").arg(l, 3, 10, QLatin1Char('0'));
    return pastas;
}

int Run005::opcao0000(const QString& column)
{
    db::Query& q = q0000();
    if (!q.active() || q.isEmpty())
        return 0;
    db::Field* f = q.findField(column);
    return (f && !f->isNull()) ? static_cast<int>(f->asInteger()) : 0;
}

QString Run005::texto0000(const QString& column)
{
    db::Query& q = q0000();
    if (!q.active() || q.isEmpty())
        return {};
    db::Field* f = q.findField(column);
    return (f && !f->isNull()) ? f->asString() : QString();
}

void Run005::InsereClausulaIn(int chave, double numero)
{
    db::Query& q = defineQuery(QStringLiteral("Q_InsereClausulaInNumero"),
                               QStringLiteral("insert /*PRG# 8819*/ into tresk.clausula_in (chave, numero) "
                                              "values (:chave, :numero)"));
    q.prepared = true;
    q.paramByName(QStringLiteral("chave")).setAsInteger(chave);
    q.paramByName(QStringLiteral("numero")).setAsFloat(numero);
    q.execSql();
}

void Run005::InsereClausulaIn(int chave, const QString& caracter)
{
    db::Query& q = defineQuery(QStringLiteral("Q_InsereClausulaInTexto"),
                               QStringLiteral("insert /*PRG# 8819*/ into tresk.clausula_in (chave, caracter) "
                                              "values (:chave, :caracter)"));
    q.prepared = true;
    q.paramByName(QStringLiteral("chave")).setAsInteger(chave);
    q.paramByName(QStringLiteral("caracter")).setAsString(caracter);
    q.execSql();
}

void Run005::recusa(const QString& mensagem)
{
    dialogs::error(mensagem);
    db::abort();
}

namespace {

// The keys the run empties at its start, in this order; 13 to 15 belong to block K (009).
QList<int> chavesDoLeiaute(int leiaute)
{
    QList<int> chaves{2, 6, 7, 8, 9, 10, 11, 12};
    if (leiaute >= 9)
        chaves << 13 << 14 << 15;
    return chaves;
}

void limpaClausulaIn(db::Connection& c, int chave)
{
    c.exec(QStringLiteral("DELETE FROM tresk.clausula_in WHERE CHAVE = :Chave"), {{QStringLiteral("Chave"), chave}});
}

} // namespace

void Run005::execute()
{
    totalInventario = 0;
    temRegistroG110 = false;
    v_inscricao_estadual.clear();
    file().open(v_caminhoArquivo);
    try {
        for (int chave : chavesDoLeiaute(leiaute()))
            limpaClausulaIn(connection(), chave);
        passeValidacaoC400_005(*this);
        if (open(QStringLiteral("Q_Registro0100")).isEmpty())
            recusa(QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao período "
                                  "selecionado! "));

        // Block 0, with the passes that collect what the later blocks name.
        if (opcoes.blocoH)
            passeInventario005(*this);
        registro0000_005(*this);
        if (leiaute() >= 8)
            passe1400_005(*this);
        registros0001e0005_005(*this);
        if (!open(QStringLiteral("Q_Registro0100")).isEmpty()) {
            registros0015e0100_005(*this);
            if (geraBlocoK())
                passeBlocoK005(*this);
            registro0150_005(*this);
            registros0190a0600_005(*this);
        }
        limpaClausulaIn(connection(), 3);
        file().closeBlock(QStringLiteral("0990"));

        blocoC005(*this);
        blocoD005(*this);
        blocoE005(*this);
        blocoG005(*this);
        blocoH005(*this);
        if (geraBlocoK())
            blocoK005(*this);
        bloco1005(*this);

        db::Query& q9001 = bind(QStringLiteral("Q_Registro9001"), {{QStringLiteral("tem_movimento"), 1}});
        file().writeBlock9(q9001, query(QStringLiteral("Q_Registro9900")));
        file().close();
    } catch (...) {
        // A failed generation leaves no file that could be taken for a declaration.
        file().discard();
        throw;
    }
}

} // namespace efd
