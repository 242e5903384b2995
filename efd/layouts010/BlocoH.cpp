// Block H: the inventory at the base date, read once before record 0000 (its items, units and
// participants go to the scratch keys of block 0) and written between blocks G and K.
#include "efd/layouts010/Run010.h"
#include "efd/engine/BlocosComuns.h"
#include "efd/engine/Consultas.h"

#include "dialogs/Dialogs.h"

namespace efd {

namespace {

// The price table of the edit, as the window's check finds it: its id, or the refusal.
void conferaTabelaPreco(Run010& run)
{
    const QString numero = run.opcoes.tabelaPreco.trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return;
    const QVariant seq = run.connection().selectValue(
        QStringLiteral("select sequencial_tabela_preco from tresk_ven.tabela_preco "
                       "where cast(numero_tabela as text) = :numero and cancelado = 0 limit 1"),
        {{QStringLiteral("numero"), numero}});
    if (seq.isNull() || !seq.isValid()) {
        run.setParam(QStringLiteral("tabela_preco_recusada"), true);
        dialogs::error(QStringLiteral("Tabela de Preço não cadastrada ou está cancelada!"));
        db::abort();
    }
    run.nSeq_TabelaPreco = seq.toDouble();
}

// The total of H005: two decimals, the comma as the decimal separator.
QString totalFormatado(double total)
{
    return QString::number(total, 'f', 2).replace(u'.', u',');
}

} // namespace

void passeInventario010(Run010& run)
{
    const Opcoes010& o = run.opcoes;
    if (o.valorUnitario == 2 && run.nSeq_TabelaPreco == 0)
        conferaTabelaPreco(run);

    const bool salvo = o.editarItensH010 && o.opcaoInclusao != 0;
    // The account number of the edit goes only while an account is chosen.
    const bool comConta = o.contaContabil.isValid() && !o.contaContabil.isNull();
    QVariantMap valores{
        {QStringLiteral("data_base"), o.dataBase},
        {QStringLiteral("custo"), o.valorUnitario},
        {QStringLiteral("sequencial_tabela_preco"), run.nSeq_TabelaPreco},
        {QStringLiteral("situacao"), o.naoIncluirInativos ? QStringLiteral("B") : QStringLiteral("T")},
        {QStringLiteral("ultimo_processamento"), salvo ? QStringLiteral("S") : QStringLiteral("N")},
        {QStringLiteral("empresa"), QString::number(run.v_CodigoEmpresa)},
        {QStringLiteral("codigo_conta_contabil"), comConta ? QVariant(o.contaContabilNumero.trimmed()) : QVariant()},
    };
    db::Query& q = run.open(kInventario, valores);
    if (q.isEmpty() || q[QStringLiteral("valor_total")].asFloat() <= 0)
        return;
    acumulaInventarioH010(run, q, true, comConta ? o.contaContabil : QVariant());
    // The query stays open for block H.
}

void blocoH010(Run010& run)
{
    EfdFile& file = run.file();
    file.startBlock();
    db::Query& h001
        = run.open(QStringLiteral("Q_RegistroH001"), {{QStringLiteral("tem_movimento"), run.totalInventario > 0 ? 1 : 0}});
    file.writeGroup(h001, 2, QStringLiteral("H001"));
    if (!h001.isEmpty() && h001[QStringLiteral("IND_MOV")].asString() == QLatin1String("0")) {
        db::Query& itens = run.query(kInventario);
        itens.first();
        file.writeAssembled(QStringLiteral("H005"), {QStringLiteral("H005"), itens[QStringLiteral("dt_inv")].asString(),
                                                     totalFormatado(run.totalInventario), QStringLiteral("01")});
        if (run.totalInventario != 0)
            for (itens.first(); !itens.eof(); itens.next())
                file.writeRow(itens, 11, QStringLiteral("H010"));
        file.storeCount(QStringLiteral("H005"));
        file.storeCount(QStringLiteral("H010"));
    }
    file.closeBlock(QStringLiteral("H990"));
    h001.close();
    run.query(kInventario).close();
}

} // namespace efd
