#include "efd/layouts005/Run005.h"

#include "efd/engine/AjustesDaSessao.h"
#include "efd/engine/PeriodSnapshot.h"

#include <QHash>
#include <QSet>

namespace efd {

Run005::Run005(db::Connection& connection, int codigoEmpresa, int idApuracaoIcms, const QDate& dataInicial,
               const QDate& dataFinal, const QString& caminhoArquivo, const Opcoes005& options, QStringList sqlFolders)
    : RunDoPeriodo(connection, sqlFolders.isEmpty() ? pastasDoLeiaute005(options.leiaute) : std::move(sqlFolders),
                   codigoEmpresa, idApuracaoIcms, dataInicial, dataFinal, caminhoArquivo, options.finalidade),
      opcoes(options)
{
    nSeq_TabelaPreco = options.sequencialTabelaPreco;
    // The period's documents as one picture, taken before the first query reads them.
    setPreparation([this] {
        takePeriodSnapshot(this->connection(), v_CodigoEmpresa, v_DataInicial, v_DataFinal, folders());
    });
    const int l = leiaute();
    setSqlRewrite([l](const QString& name, const QString& sql) { return leSnapshot(l, name, sql); });
}

QString Run005::leSnapshot(int leiaute, const QString& name, const QString& sql)
{
    // The heads of the document families (C100, C500, D100, D500), whose documents are the
    // company's and of the period, and the children of a C100 document that read the views for
    // that document's rows only (by its id or its items' ids): the snapshot holds all those
    // rows, and so do the period-wide forms of C170, C172 and C190. So does C113 before 007 (a
    // return names itself); from 007 on it reads the documents a document returns, which may
    // lie outside the period.
    static const QSet<QString> daFotografia{
        QStringLiteral("Q_RegistroC100"), QStringLiteral("Q_RegistroC110"), QStringLiteral("Q_RegistroC115"),
        QStringLiteral("Q_RegistroC120"), QStringLiteral("Q_RegistroC130"), QStringLiteral("Q_RegistroC140"),
        QStringLiteral("Q_RegistroC141"), QStringLiteral("Q_RegistroC160"), QStringLiteral("Q_RegistroC170"),
        QStringLiteral("Q_RegistroC172"), QStringLiteral("Q_RegistroC190"), QStringLiteral("Q_RegistroC195"),
        QStringLiteral("Q_RegistroC500"), QStringLiteral("Q_RegistroD100"), QStringLiteral("Q_RegistroD500"),
        QStringLiteral("Q_RegistroC170Periodo"), QStringLiteral("Q_RegistroC172Periodo"), QStringLiteral("Q_RegistroC190Periodo")};
    if (daFotografia.contains(name) || (leiaute < 7 && name == QLatin1String("Q_RegistroC113")))
        return lendoDaFotografia(sql);
    // Block 0's records and the participants of 0150 read the company's documents of the period
    // in these common table expressions (their other parts read the CIAP assets' entries and
    // the export invoices, outside the snapshot).
    static const QHash<QString, QStringList> ctesDaFotografia{
        {QStringLiteral("Q_Registro0200"), {QStringLiteral("entradas"), QStringLiteral("saidas")}},
        {QStringLiteral("Q_Registro0400"), {QStringLiteral("cfops")}},
        {QStringLiteral("Q_Registro0460"), {QStringLiteral("documentos")}},
        {QStringLiteral("Q_Inscricao_0150"), {QStringLiteral("documentos")}}};
    QString texto = sql;
    for (const QString& cte : ctesDaFotografia.value(name))
        texto = lendoDaFotografiaNaCte(texto, cte);
    // Record 0190 reads the period's items in one CTE: "itens" before 007, "periodo" from 007 on
    // (whose "itens" adds the CIAP assets' entries of any date).
    if (name == QLatin1String("Q_Registro0190"))
        texto = lendoDaFotografiaNaCte(texto, leiaute < 7 ? QStringLiteral("itens") : QStringLiteral("periodo"));
    return texto;
}

QStringList pastasDoLeiaute005(int leiaute)
{
    QStringList pastas;
    for (int l = qBound(5, leiaute, 9); l <= 9; ++l)
        pastas << QStringLiteral("efd/layouts005/%1").arg(l, 3, 10, QLatin1Char('0'));
    return pastas;
}

namespace {

// The keys the run empties at its start, in this order; 13 to 15 belong to block K (009). The
// report reads key 19 too, which these runs never fill (they refuse a CNPJ with letters): a later
// layout's run may have left it.
QList<int> chavesDoLeiaute(int leiaute)
{
    QList<int> chaves{2, 6, 7, 8, 9, 10, 11, 12, 19};
    if (leiaute >= 9)
        chaves << 13 << 14 << 15;
    return chaves;
}

} // namespace

void Run005::execute()
{
    totalInventario = 0;
    temRegistroG110 = false;
    v_inscricao_estadual.clear();
    escreveArquivo(*this, v_caminhoArquivo, [this] {
        // The session's own work_mem stays: some record queries of these layouts have no order
        // of their own (0450), and a larger one changes their plans and so their lines' order.
        const AjustesDaSessao ajustes(connection(), false);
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
    });
}

} // namespace efd
