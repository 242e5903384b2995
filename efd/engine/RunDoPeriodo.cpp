#include "efd/engine/RunDoPeriodo.h"

#include "CnpjComLetras.h"
#include "db/Query.h"
#include "dialogs/Dialogs.h"

#include <libpq-fe.h>

namespace efd {

int opcaoDaLinha(db::Query& q, const QString& column)
{
    if (!q.active() || q.isEmpty())
        return 0;
    db::Field* f = q.findField(column);
    return (f && !f->isNull()) ? static_cast<int>(f->asInteger()) : 0;
}

QString textoDaLinha(db::Query& q, const QString& column)
{
    if (!q.active() || q.isEmpty())
        return {};
    db::Field* f = q.findField(column);
    return (f && !f->isNull()) ? f->asString() : QString();
}

void recusaGeracao(const QString& mensagem)
{
    dialogs::error(mensagem);
    db::abort();
}

void limpaClausulaIn(db::Connection& c, int chave)
{
    c.exec(QStringLiteral("DELETE FROM tresk.clausula_in WHERE CHAVE = :Chave"), {{QStringLiteral("Chave"), chave}});
}

void marcaCnpjComLetras(db::Connection& c, int leiaute, int idApuracaoIcms)
{
    constexpr int chave = 19;
    limpaClausulaIn(c, chave);
    // Every layout lists what its CNPJ fields refuse; "L": a layout that takes letters there
    // lists only the texts that are no CNPJ; "C": one that writes the coupons' buyers in C800.
    const QVariant letras = fiscal::leiauteEfdAceitaCnpjComLetras(leiaute) ? QVariant(QStringLiteral("L"))
                            : leiaute == 14 || leiaute == 15             ? QVariant(QStringLiteral("C"))
                                                                         : QVariant();
    c.exec(QStringLiteral("INSERT INTO tresk.clausula_in (chave, numero, caracter) VALUES (:chave, :periodo, :letras)"),
           {{QStringLiteral("chave"), chave}, {QStringLiteral("periodo"), idApuracaoIcms}, {QStringLiteral("letras"), letras}});
}

fiscal::Escritorio0100 escritorio0100(db::Query& q0100)
{
    if (!q0100.active() || q0100.isEmpty())
        return {};
    q0100.first();
    // The office's text as stored where the query gives it: the line writes no CNPJ of a text
    // that is none, which the check must still see.
    const bool guardado = q0100.findField(QStringLiteral("cnpj_escritorio")) != nullptr;
    return {textoDaLinha(q0100, QStringLiteral("nome")),
            textoDaLinha(q0100, guardado ? QStringLiteral("cnpj_escritorio") : QStringLiteral("cnpj")),
            textoDaLinha(q0100, QStringLiteral("tipo_escritorio"))};
}

FotografiaDaExecucao::FotografiaDaExecucao(db::Connection& c, db::Connection::Picture::OnFailure falha)
    : m_picture(limpaSessoesEncerradas(c), falha)
{
}

db::Connection& FotografiaDaExecucao::limpaSessoesEncerradas(db::Connection& c)
{
    if (!c.inTransaction())
        c.exec(QStringLiteral("SELECT tresk.clausula_in_limpa()"));
    return c;
}

dialogs::Button MensagemForaDaFotografia::show(dialogs::Kind kind, const QString& text, dialogs::Buttons buttons,
                                               const QString& caption, QWidget* parent)
{
    if (m_c.inPicture() && m_c.inTransaction()) {
        // A failed statement left nothing to commit.
        if (m_fim == Fim::Commit && PQtransactionStatus(m_c.handle()) != PQTRANS_INERROR)
            m_c.exec(QStringLiteral("COMMIT")); // commit() waits for the picture's end
        else
            m_c.rollback();
    }
    return m_anterior->show(kind, text, buttons, caption, parent);
}

void escreveArquivo(Generator& run, const QString& caminho, const std::function<void()>& corpo)
{
    EfdFile& arquivo = run.file();
    arquivo.open(caminho);
    try {
        {
            const FotografiaDaExecucao fotografia(run.connection());
            // A refusal ends the picture first, as the run's failure would (committed).
            const MensagemForaDaFotografia mensagens(run.connection(), MensagemForaDaFotografia::Fim::Commit);
            corpo();
        }
        arquivo.close();
    } catch (...) {
        arquivo.discard();
        throw;
    }
}

RunDoPeriodo::RunDoPeriodo(db::Connection& connection, QStringList sqlFolders, int codigoEmpresa, int idApuracaoIcms,
                           const QDate& dataInicial, const QDate& dataFinal, const QString& caminhoArquivo,
                           int finalidade)
    : Generator(connection, std::move(sqlFolders)), v_CodigoEmpresa(codigoEmpresa), v_idApuracaoIcms(idApuracaoIcms),
      v_DataInicial(dataInicial), v_DataFinal(dataFinal), v_caminhoArquivo(caminhoArquivo.trimmed())
{
    setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
    setParam(QStringLiteral("id_apuracao_icms"), idApuracaoIcms);
    setParam(QStringLiteral("id_apuracao"), idApuracaoIcms);
    setParam(QStringLiteral("data_inicial"), dataInicial);
    setParam(QStringLiteral("data_final"), dataFinal);
    setParam(QStringLiteral("codigo_finalidade"), finalidade);
    // The account that H010 names, for record 0500: set by the inventory pass when it has lines.
    setParam(QStringLiteral("conta_inventario"), QVariant());
    setParam(QStringLiteral("numero_conta_inventario"), QVariant());
}

namespace {

// One value under a scratch key, in the column `coluna` (numero or caracter).
void insereNaClausulaIn(Generator& run, const QString& consulta, const QString& coluna, int chave, const QVariant& valor)
{
    db::Query& q = run.defineQuery(
        consulta, QStringLiteral("insert /*PRG# 8819*/ into tresk.clausula_in (chave, %1) values (:chave, :%1)").arg(coluna));
    q.prepared = true;
    q.paramByName(QStringLiteral("chave")).setAsInteger(chave);
    q.paramByName(coluna).setValue(valor);
    q.execSql();
}

} // namespace

void RunDoPeriodo::InsereClausulaIn(int chave, double numero)
{
    insereNaClausulaIn(*this, QStringLiteral("Q_InsereClausulaInNumero"), QStringLiteral("numero"), chave, numero);
}

void RunDoPeriodo::InsereClausulaIn(int chave, const QString& caracter)
{
    insereNaClausulaIn(*this, QStringLiteral("Q_InsereClausulaInTexto"), QStringLiteral("caracter"), chave, caracter);
}

} // namespace efd
