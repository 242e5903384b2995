#include "efd/layouts010/Run010.h"

#include "efd/engine/AjustesDaSessao.h"
#include "efd/engine/Consultas.h"
#include "efd/engine/Fila.h"
#include "efd/engine/PeriodSnapshot.h"

#include <QHash>
#include <QSet>

namespace efd {

Run010::Run010(db::Connection& connection, int codigoEmpresa, int idApuracaoIcms, const QDate& dataInicial,
               const QDate& dataFinal, const QString& caminhoArquivo, const Opcoes010& options, QStringList sqlFolders)
    : RunDoPeriodo(connection, sqlFolders.isEmpty() ? pastasDoLeiaute010(options.leiaute) : std::move(sqlFolders),
                   codigoEmpresa, idApuracaoIcms, dataInicial, dataFinal, caminhoArquivo, options.finalidade),
      opcoes(options)
{
    // The goods documents and what is written under each read the period's documents from one
    // picture taken at the start, in place of evaluating the views again for every document.
    // The C100 query runs once, into the numbered list that the period-wide families join; the
    // participants' pass and block C read its rows from there.
    setPreparation([this] {
        takePeriodSnapshot(this->connection(), v_CodigoEmpresa, v_DataInicial, v_DataFinal, folders());
        if (hasQuery(kC100)) {
            // The query groups the period's item rows by document: in memory they are hashed,
            // where the session's work_mem sorts them on disk (the list's order is its ORDER BY).
            const AjusteDaSessao memoria(this->connection(), QStringLiteral("work_mem"), QStringLiteral("256MB"));
            criaListaC100(*this, sqlOf(kC100));
            defineQuery(kC100, QStringLiteral("SELECT * FROM pg_temp.efd_c100 ORDER BY efd_ordem"));
        }
    });
    setSqlRewrite(leSnapshot);
}

QString Run010::leSnapshot(const QString& name, const QString& sql)
{
    // Each of these reads the views only for the file's companies' documents of the period (or
    // for one of those documents, by its id or an item's), all of which the picture holds, and
    // gives its rows in an order of its own or one row per parent. Not among them: C113 (the
    // documents it refers to may lie outside the period), 0150 and 0200 as a whole (the entries
    // behind the CIAP assets, the export invoices), and those whose order is the plan's (0450, 0460,
    // C115, C120, C197; of 0460 only its documents below).
    static const QSet<QString> doPeriodo{
        QStringLiteral("Q_inscricao_estadual_0015"), QStringLiteral("Q_Registro0400"), QStringLiteral("Q_Registro0500"),
        QStringLiteral("Q_RegistroC100"), QStringLiteral("Q_RegistroC101"), QStringLiteral("Q_RegistroC110"), QStringLiteral("Q_ObservadosC110"),
        QStringLiteral("Q_RegistroC130"), QStringLiteral("Q_RegistroC130Periodo"), QStringLiteral("Q_RegistroC140"), QStringLiteral("Q_RegistroC141"),
        QStringLiteral("Q_RegistroC160"), QStringLiteral("Q_RegistroC170"), QStringLiteral("Q_RegistroC170Periodo"), QStringLiteral("Q_RegistroC172"),
        QStringLiteral("Q_RegistroC190"), QStringLiteral("Q_RegistroC190Periodo"), QStringLiteral("Q_RegistroC191"), QStringLiteral("Q_RegistroC191Periodo"),
        QStringLiteral("Q_RegistroC195")};
    if (doPeriodo.contains(name))
        return lendoDaFotografia(sql);
    // The heads of the utility bills, coupons, transport and communication documents: the
    // same, their rows in the order of their documents (with as many rows per document as the
    // query groups them in).
    static const QSet<QString> cabecasDoPeriodo{QStringLiteral("Q_RegistroC500"), QStringLiteral("Q_RegistroC800"),
                                                QStringLiteral("Q_RegistroD100"), QStringLiteral("Q_RegistroD500")};
    if (cabecasDoPeriodo.contains(name))
        return lendoDaFotografia(sql);
    // Of 0150 and 0200 only the parts that read the period's documents (those the file's
    // companies issued or received in it), which 013 and 016 read again for each source; of
    // 0220 the units of a material's items, grouped again by the query as before; of 0190 the
    // units of the period's items and CT-e exits (it lists each unit once, in its order); of 0460
    // the period's documents whose observations it groups (the grouping sorts them by code
    // with or without the copies).
    static const QHash<QString, QStringList> ctesDoPeriodo{
        {QStringLiteral("Q_Inscricao_0150"), {QStringLiteral("documentos")}},
        {QStringLiteral("Q_Registro0220"), {QStringLiteral("unidades")}},
        {QStringLiteral("Q_Registro0190"), {QStringLiteral("periodo"), QStringLiteral("unidades")}},
        {QStringLiteral("Q_Registro0460"), {QStringLiteral("documentos")}},
        {QStringLiteral("Q_Registro0200"), {QStringLiteral("entradas"), QStringLiteral("saidas")}}};
    QString texto = sql;
    for (const QString& cte : ctesDoPeriodo.value(name))
        texto = lendoDaFotografiaNaCte(texto, cte);
    return texto;
}

QStringList pastasDoLeiaute010(int leiaute)
{
    QStringList pastas;
    // 016 is written as its differences from 013.
    if (leiaute >= 16)
        pastas << QStringLiteral("efd/layouts010/016");
    if (leiaute <= 10)
        pastas << QStringLiteral("efd/layouts010/010");
    if (leiaute <= 11)
        pastas << QStringLiteral("efd/layouts010/011");
    if (leiaute <= 12)
        pastas << QStringLiteral("efd/layouts010/012");
    pastas << QStringLiteral("efd/layouts010/013");
    return pastas;
}

namespace {

// The keys the run empties at its start, in this order; 16 exists from layout 011 on, 77 and
// 92 (the K291 items the K292 queries read) from 016 on.
QList<int> chavesDoLeiaute(int leiaute)
{
    QList<int> chaves{2, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    if (leiaute >= 11)
        chaves << 16;
    if (leiaute >= 16)
        chaves << 17 << 77 << 92;
    return chaves;
}

} // namespace

void Run010::execute()
{
    nSeq_TabelaPreco = 0;
    totalInventario = 0;
    temRegistroG110 = false;
    escreveArquivo(*this, v_caminhoArquivo, [this] {
        const AjustesDaSessao ajustes(connection(), false);
        for (int chave : chavesDoLeiaute(leiaute()))
            limpaClausulaIn(connection(), chave);
        passesValidacao010(*this);
        if (open(QStringLiteral("Q_Registro0100")).isEmpty())
            recusa(QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao período "
                                  "selecionado! "));

        // Block 0, with the passes that collect what the later blocks name.
        if (opcoes.blocoH)
            passeInventario010(*this);
        registro0000_010(*this);
        passe1400_010(*this);
        registros0001e0005_010(*this);
        if (!open(QStringLiteral("Q_Registro0100")).isEmpty()) {
            registros0015e0100_010(*this);
            if (opcao0000(QStringLiteral("gera_bloco_k")) == 1)
                passeBlocoK010(*this);
            registro0150_010(*this);
            registros0190a0220_010(*this);
            registros0300a0600_010(*this);
        }
        limpaClausulaIn(connection(), 3);
        file().closeBlock(QStringLiteral("0990"));

        if (leiaute() >= 13) { // 013 and 016
            // Block B has no data in this layout: B001 carries "1" from its query.
            file().startBlock();
            writeRecord(QStringLiteral("Q_RegistroB001"), 2, QStringLiteral("B001"));
            file().closeBlock(QStringLiteral("B990"));
        }
        blocoC010(*this);
        blocoD010(*this);
        blocoE010(*this);
        blocoG010(*this);
        blocoH010(*this);
        blocoK010(*this);
        bloco1010(*this);

        db::Query& q9001 = bind(QStringLiteral("Q_Registro9001"), {{QStringLiteral("tem_movimento"), 1}});
        file().writeBlock9(q9001, query(QStringLiteral("Q_Registro9900")));
    });
}

} // namespace efd
