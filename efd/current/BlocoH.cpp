// Block H: the inventory. The pre-pass reads the inventory the file will carry before block 0,
// so that records 0150, 0190 and 0200 list its participants, units and items, and sums its
// total; block H then writes H001, H005, the H010 lines and H990.
#include "efd/current/Run019.h"
#include "efd/engine/Consultas.h"

#include "db/Query.h"

namespace efd {

namespace {

// Run parameters the window hands over (see TF_ExportacaoEFD318::B_ImprimeClick).
const QString kNumeroTabela = QStringLiteral("numero_tabela_preco");
// The total in cents: line values are exact to two places, so their sum is too.
const QString kTotalCentavos = QStringLiteral("total_inventario_centavos");

// Cents of an exact decimal text with at most two decimals ("1234.5", "-0.07").
qint64 centavos(const QString& decimal)
{
    QString s = decimal.trimmed();
    const bool negativo = s.startsWith(u'-');
    if (negativo)
        s.remove(0, 1);
    const qsizetype ponto = s.indexOf(u'.');
    const QString inteiros = ponto < 0 ? s : s.left(ponto);
    const QString decimais = (ponto < 0 ? QString() : s.mid(ponto + 1)).leftJustified(2, u'0').left(2);
    const qint64 valor = inteiros.toLongLong() * 100 + decimais.toLongLong();
    return negativo ? -valor : valor;
}

// "###############0.00" with the comma of the Brazilian number settings.
QString valorH005(qint64 centavos)
{
    const bool negativo = centavos < 0;
    const qint64 v = negativo ? -centavos : centavos;
    return (negativo ? QStringLiteral("-") : QString()) + QString::number(v / 100) + u','
        + QStringLiteral("%1").arg(v % 100, 2, 10, QChar(u'0'));
}

// The price-table look-up the window makes when its edit is left, repeated by the run for the
// "Tabela Preço Estoque" basis: an empty or "0" table keeps no table; an unknown or cancelled
// one stops the run after its message.
void consultaTabelaPreco(Run019& run)
{
    const QString numero = run.param(kNumeroTabela).toString().trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return;
    db::Query q(run.connection(), QStringLiteral("SELECT DESCRICAO, SEQUENCIAL_TABELA_PRECO FROM TRESK_VEN.TABELA_PRECO "
                                                 "WHERE NUMERO_TABELA = :1\nAND (CANCELADO = 0)"));
    q.paramByName(QStringLiteral("1")).setAsString(numero);
    q.open();
    if (q.isEmpty() || q.field(0).asString().isEmpty()) {
        run.setParam(QStringLiteral("tabela_preco_recusada"), true);
        run.recusa(QStringLiteral("Tabela de Preço não cadastrada ou está cancelada!"));
    }
    run.nSeq_TabelaPreco = q.field(1).asFloat();
}

// The chosen account (codigo_conta_contabil, as the constructor and the account check keep it),
// none (so "246") when no account is chosen. H010 names it by the account number the window
// shows, which record 0500 declares.
QVariant contaContabil(Run019& run)
{
    if (!run.opcoes.contaContabil.isValid() || run.opcoes.contaContabil.isNull())
        return {};
    return run.opcoes.contaContabil;
}

} // namespace

void preparaInventario(Run019& run)
{
    run.setParam(kTotalCentavos, 0);
    if (run.opcoes.valorUnitario == 2 && run.nSeq_TabelaPreco == 0)
        consultaTabelaPreco(run);

    const Opcoes019& o = run.opcoes;
    // The file takes the saved rows only when they are being edited and were not replaced by
    // the system's values.
    const bool salvo = o.editarItensH010 && o.opcaoInclusao != 0;
    db::Query& q = run.open(kInventario,
                            {{QStringLiteral("data_base"), o.dataBase.isValid() ? QVariant(o.dataBase) : QVariant()},
                             {QStringLiteral("custo"), o.valorUnitario},
                             {QStringLiteral("sequencial_tabela_preco"), run.nSeq_TabelaPreco},
                             {QStringLiteral("situacao"), o.naoIncluirInativos ? QStringLiteral("B") : QStringLiteral("T")},
                             {QStringLiteral("ultimo_processamento"), salvo ? QStringLiteral("S") : QStringLiteral("N")},
                             {QStringLiteral("empresa"), QString::number(run.v_CodigoEmpresa)},
                             {QStringLiteral("codigo_conta_contabil"), contaContabil(run)}});
    if (q.isEmpty() || q[QStringLiteral("valor_total")].asFloat() <= 0)
        return;
    qint64 total = 0;
    EfdFile& f = run.file();
    for (q.first(); !q.eof(); q.next()) {
        const QString participante = q[QStringLiteral("cod_part")].asString().trimmed();
        if (!participante.isEmpty())
            f.IncluirClausulaIN(13, QString(), participante.toDouble());
        if (q[QStringLiteral("tipo_material")].asString() == QLatin1String("M")) {
            const QString material = q[QStringLiteral("codigo_material")].asString();
            f.IncluirClausulaIN(6, material, material.toDouble());
        } else {
            f.IncluirClausulaIN(10, q[QStringLiteral("cod_item")].asString(), 0);
        }
        f.IncluirClausulaIN(11, q[QStringLiteral("unid")].asString(), 0);
        total += centavos(q[QStringLiteral("valor_item")].rawText());
    }
    run.setParam(kTotalCentavos, total);
    run.totalInventario = static_cast<double>(total) / 100.0;
    if (total != 0) {
        run.setParam(QStringLiteral("conta_inventario"), contaContabil(run));
        q.first();
        run.setParam(QStringLiteral("numero_conta_inventario"), q[QStringLiteral("cod_cta")].asString().trimmed());
    }
}

void blocoH(Run019& run)
{
    const bool temMovimento = run.totalInventario > 0;
    run.writeOpener(QStringLiteral("Q_RegistroH001"), QStringLiteral("H001"), temMovimento);
    if (temMovimento) {
        // The inventory query is still open from the pre-pass.
        db::Query& q = run.query(kInventario);
        q.first();
        const qint64 total = run.param(kTotalCentavos).toLongLong();
        EfdFile& f = run.file();
        f.writeAssembled(QStringLiteral("H005"), {QStringLiteral("H005"), q[QStringLiteral("dt_inv")].asString(),
                                                 valorH005(total), QStringLiteral("01")});
        f.storeCount(QStringLiteral("H005"));
        if (total != 0)
            f.writeGroup(q, 11, QStringLiteral("H010"));
    }
    run.file().closeBlock(QStringLiteral("H990"));
}

} // namespace efd
