/*
 * Keeps the saved inventory of one company, period and base date in step with what the user
 * chooses and edits. Two queries share the work: m_inventario reads the source rows, either saved
 * or from the system's stock, and m_inventarioEFD feeds the grid and writes its edits back.
 * processa drives the path: audit entry, source query, rewrite by gera_inventario where the option
 * asks for it, then the grid's query reopened. The key values given to the constructor are bound
 * again at each opening, so both queries and the rewrite address the same list.
 */
#include "efd/first/Inventario004.h"

#include "efd/engine/JanelaComum.h"

#include "GlobalRoutines.h"
#include "SqlCatalog.h"
#include "efd/first/Run004.h"

#include <algorithm>

namespace efd {

using fiscal::poe;

namespace {

// An invalid QDate becomes a null QVariant, so a base date left blank is passed on as null and not
// as some date.
QVariant data(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

} // namespace

// The handlers set here capture this, so the object must stay at its address for as long as
// m_inventarioEFD can fire them; the query is a member and goes with the object. Parameters are
// not bound here but by the methods that open the queries.
Inventario004::Inventario004(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                             const QDate& dataFinal, const QDate& dataBase)
    : m_conn(connection), m_codigoEmpresa(codigoEmpresa), m_dataInicial(dataInicial), m_dataFinal(dataFinal),
      m_dataBase(dataBase)
{
    const QStringList pastas = pastasDoLeiaute004();
    m_inventario = std::make_unique<db::Query>(m_conn, fiscal::sqlFromLayers(pastas, QStringLiteral("Q_Inventario")));
    m_inventario->objectName = QStringLiteral("Q_Inventario");
    m_inventarioEFD = std::make_unique<db::Query>(m_conn, fiscal::sqlFromLayers(pastas, QStringLiteral("Q_InventarioEFD")));
    m_inventarioEFD->objectName = QStringLiteral("Q_InventarioEFD");
    // Edits are held in the cache so that the handlers below decide when they reach the table,
    // inside a transaction.
    m_inventarioEFD->cachedUpdates = true;
    // The dates of a new row are stored as days.
    auto update = fiscal::gravacaoDoInventarioEFD();
    update->insertSql = QStringLiteral(
        "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, data_final, data_base, cod_item, "
        "descricao, unid, qtd, vl_unit, vl_item) values (:ID_INVENTARIO_EFD, :EMPRESA, date_trunc('day', "
        "cast(:DATA_INICIAL as timestamp))::date, date_trunc('day', cast(:DATA_FINAL as timestamp))::date, "
        "date_trunc('day', cast(:DATA_BASE as timestamp))::date, :COD_ITEM, :DESCRICAO, :UNID, :QTD, :VL_UNIT, :VL_ITEM)");
    m_inventarioEFD->updateObject = update;
    // A new row belongs to this company, period and base date; its id is drawn at once.
    m_inventarioEFD->afterInsert = [this](db::Query& q) {
        q.fieldByName(QStringLiteral("id_inventario_efd")).setValue(fiscal::ProximoSequencial(QStringLiteral("tresk_fis.sq_inventario_efd")));
        q.fieldByName(QStringLiteral("empresa")).setValue(empresa());
        q.fieldByName(QStringLiteral("data_inicial")).setValue(m_dataInicial);
        q.fieldByName(QStringLiteral("data_final")).setValue(m_dataFinal);
        q.fieldByName(QStringLiteral("data_base")).setValue(data(m_dataBase));
    };
    // Every post and delete is stored at once.
    const auto aplica = [this](db::Query& q) {
        fiscal::naTransacao(m_conn, [&] { q.applyUpdates(); });
        // Runs after the transaction has ended, so an exception that leaves the transaction skips
        // this call.
        q.commitUpdates();
    };
    m_inventarioEFD->afterPost = aplica;
    m_inventarioEFD->afterDelete = aplica;
}

QString Inventario004::pergunta(int opcao)
{
    return fiscal::perguntaDaOpcaoDeInclusao(opcao);
}

QString Inventario004::textoAuditoria(int opcao, const QString& dataBaseTexto) const
{
    const QString formato = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral(" Empresa: ") + empresa() + QStringLiteral(" Período: ") + m_dataInicial.toString(formato)
           + QStringLiteral(" a ") + m_dataFinal.toString(formato) + QStringLiteral(" Data Base: ") + dataBaseTexto
           + fiscal::logDaOpcaoDeInclusao(opcao);
}

// Closes first because the new parameter values are for the next opening. The query returned is
// m_inventario itself: a second call, as processa makes when the last processing has no rows,
// replaces the rows of the first.
db::Query& Inventario004::AbrirConsultaInventario(bool ultimoProcessamento)
{
    db::Query& q = *m_inventario;
    q.close();
    poe(q, QStringLiteral("data_base"), data(m_dataBase));
    poe(q, QStringLiteral("codigo_empresa"), m_codigoEmpresa);
    poe(q, QStringLiteral("data_inicial"), m_dataInicial);
    poe(q, QStringLiteral("data_final"), m_dataFinal);
    poe(q, QStringLiteral("ultimo_processamento"), ultimoProcessamento ? QStringLiteral("S") : QStringLiteral("N"));
    poe(q, QStringLiteral("empresa"), empresa());
    q.open();
    return q;
}

// ValoresDoSistema (0) opens the source with 'N' and copies it over the saved rows.
// UltimoProcessamento (1) opens it with 'S': with rows present the table is left untouched,
// without any the source is reopened with 'N' and copied. Vazio (2) also opens with 'S', but
// gera_inventario then deletes and copies nothing.
void Inventario004::processa(int opcao, const QString& dataBaseTexto)
{
    fiscal::LogAuditoriaAtivo = true;
    fiscal::GravaLogAuditoria(textoAuditoria(opcao, dataBaseTexto), QStringLiteral("Insert"), QStringLiteral("F_ExportacaoEFD"));
    db::Query& q = AbrirConsultaInventario(opcao != ValoresDoSistema);
    if (opcao == UltimoProcessamento) {
        // The last processing stays when there is one; otherwise the system's stock is saved.
        if (q.isEmpty()) {
            AbrirConsultaInventario(false);
            gera_inventario(empresa(), opcao);
        }
    } else {
        gera_inventario(empresa(), opcao);
    }
    // Comes last so that the grid reads the rows as the rewrite left them.
    abreInventarioEFD();
}

// Walks m_inventario without opening it, so AbrirConsultaInventario must have run before with the
// rows that are to be saved.
void Inventario004::gera_inventario(const QString& empresaTexto, int opcao)
{
    // The saved list is replaced as a whole: a failure half way leaves the old list.
    fiscal::naTransacao(m_conn, [&] {
        m_conn.exec(QStringLiteral("delete from tresk_fis.inventario_efd where empresa like cast(:empresa as text) "
                                   "and data_inicial = cast(:data_inicial as date) and data_final = cast(:data_final as date) "
                                   "and data_base = cast(:data_base as date)"),
                    {{QStringLiteral("empresa"), empresaTexto},
                     {QStringLiteral("data_inicial"), m_dataInicial},
                     {QStringLiteral("data_final"), m_dataFinal},
                     {QStringLiteral("data_base"), data(m_dataBase)}});
        if (opcao != Vazio) {
            db::Query insere(m_conn, QStringLiteral(
                                         "insert into tresk_fis.inventario_efd (id_inventario_efd, empresa, data_inicial, "
                                         "data_final, data_base, cod_item, descricao, unid, qtd, vl_unit, vl_item) values "
                                         "(nextval('tresk_fis.sq_inventario_efd'), :empresa, cast(:data_inicial as date), "
                                         "cast(:data_final as date), cast(:data_base as date), :cod_item, :descricao, :unid, "
                                         "cast(:qtd as numeric), cast(:vl_unit as numeric), cast(:vl_item as numeric))"));
            // One statement serves the whole loop; just its parameter values change from row to
            // row.
            insere.prepared = true;
            db::Query& q = *m_inventario;
            for (q.first(); !q.eof(); q.next()) {
                insere.paramByName(QStringLiteral("empresa")).setAsString(empresaTexto);
                insere.paramByName(QStringLiteral("data_inicial")).setAsDate(m_dataInicial);
                insere.paramByName(QStringLiteral("data_final")).setAsDate(m_dataFinal);
                insere.paramByName(QStringLiteral("data_base")).setValue(data(m_dataBase));
                fiscal::poeLinhaDoInventario(insere, q);
                insere.execSql();
            }
        }
    });
}

// Binds the same company text, period and base date that gera_inventario stores and afterInsert
// puts into a new row, so edited rows are looked for under the key they were saved with.
db::Query& Inventario004::abreInventarioEFD()
{
    db::Query& q = *m_inventarioEFD;
    q.close();
    poe(q, QStringLiteral("data_base"), data(m_dataBase));
    poe(q, QStringLiteral("data_inicial"), m_dataInicial);
    poe(q, QStringLiteral("data_final"), m_dataFinal);
    poe(q, QStringLiteral("empresa"), empresa());
    q.open();
    return q;
}

} // namespace efd
