// Block H: the inventory at the base date, read once before record 0000 (its items, units and,
// in 009, participants go to the scratch keys of block 0) and written after block G.
#include "efd/layouts005/Run005.h"
#include "efd/engine/BlocosComuns.h"
#include "efd/engine/Consultas.h"

namespace efd {

namespace {

// The H005 total: at least one integer digit, two decimals, the comma as decimal separator
// (the system's regional settings), no thousands separator.
QString totalFormatado(double total)
{
    return QString::number(total, 'f', 2).replace(u'.', u',');
}

} // namespace

void passeInventario005(Run005& run)
{
    const Opcoes005& o = run.opcoes;
    // The stored list counts only in the edit mode with an inclusion option other than the system's.
    const bool salvo = o.editarItensH010 && o.opcaoInclusao != 0;
    QVariantMap valores{
        {QStringLiteral("data_base"), o.dataBase},
        {QStringLiteral("ultimo_processamento"), salvo ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("empresa"), QString::number(run.v_CodigoEmpresa)},
        {QStringLiteral("custo"), o.valorUnitario},
        {QStringLiteral("sequencial_tabela_preco"), run.nSeq_TabelaPreco},
        {QStringLiteral("situacao"), o.naoIncluirInativos ? QStringLiteral("B") : QStringLiteral("T")},
    };
    // The account number goes only while the window has an account; a number that is no number
    // fails the query, and with it the run.
    const bool comConta = o.contaContabil.isValid() && !o.contaContabil.isNull();
    valores.insert(QStringLiteral("codigo_conta_contabil"),
                   comConta ? QVariant(o.contaContabilNumero.trimmed()) : QVariant());

    db::Query& q = run.open(kInventario, valores);
    if (q.isEmpty() || q[QStringLiteral("valor_total")].asFloat() <= 0)
        return;
    acumulaInventarioH010(run, q, run.leiaute() >= 9, comConta ? o.contaContabil : QVariant());
    // The query stays open for block H.
}

void blocoH005(Run005& run)
{
    EfdFile& file = run.file();
    file.startBlock();
    db::Query& h001 = run.open(QStringLiteral("Q_RegistroH001"),
                               {{QStringLiteral("tem_movimento"), run.totalInventario > 0 ? 1 : 0}});
    file.writeGroup(h001, 2, QStringLiteral("H001"));
    if (!h001.isEmpty() && h001[QStringLiteral("IND_MOV")].asString() == QLatin1String("0")) {
        db::Query& itens = run.query(kInventario);
        itens.last();
        QStringList h005{QStringLiteral("H005"), itens[QStringLiteral("dt_inv")].asString(),
                         totalFormatado(run.totalInventario)};
        if (run.leiaute() >= 6)
            h005 << QStringLiteral("01"); // MOT_INV: inventory at the end of the period
        file.writeAssembled(QStringLiteral("H005"), h005);
        if (run.totalInventario != 0)
            for (itens.first(); !itens.eof(); itens.next())
                file.writeRow(itens, run.leiaute() >= 9 ? 11 : 10, QStringLiteral("H010"));
        file.storeCount(QStringLiteral("H005"));
        file.storeCount(QStringLiteral("H010"));
    }
    file.closeBlock(QStringLiteral("H990"));
    h001.close();
    if (run.hasQuery(kInventario))
        run.query(kInventario).close();
}

} // namespace efd
