#include "efd/engine/PeriodSnapshot.h"

#include <QRegularExpression>

namespace efd {

namespace {

struct Visao {
    const char* view;
    const char* nome;
};

const Visao kVisoes[] = {{"tresk_fis.v_nota_saida_icms", "efd_nota_saida"},
                         {"tresk_fis.v_nota_entrada_icms", "efd_nota_entrada"}};

bool existe(db::Connection& c, const QString& nome)
{
    return c.selectValue(QStringLiteral("SELECT to_regclass(:t) IS NOT NULL"), {{QStringLiteral("t"), nome}}).toBool();
}

// The view's own definition, reading the session's copies of the documents and items.
QString sobreAsCopias(db::Connection& c, const QString& view)
{
    static const QRegularExpression notas(QStringLiteral(R"(\btresk_nfe\.nota_fiscal\b)"));
    static const QRegularExpression itens(QStringLiteral(R"(\btresk_nfe\.item_nota\b)"));
    QString sql = c.selectValue(QStringLiteral("SELECT pg_get_viewdef(cast(:v as regclass))"), {{QStringLiteral("v"), view}})
                      .toString();
    sql.replace(notas, QStringLiteral("pg_temp.efd_nota_fiscal"));
    return sql.replace(itens, QStringLiteral("pg_temp.efd_item_nota"));
}

} // namespace

void takePeriodSnapshot(db::Connection& c, int codigoEmpresa, const QDate& dataInicial, const QDate& dataFinal)
{
    for (const Visao& v : kVisoes)
        if (existe(c, QStringLiteral("pg_temp.") + QLatin1String(v.nome)))
            c.exec(QStringLiteral("DROP VIEW pg_temp.") + QLatin1String(v.nome));
    for (const char* t : {"efd_item_nota", "efd_nota_fiscal"})
        if (existe(c, QStringLiteral("pg_temp.") + QLatin1String(t)))
            c.exec(QStringLiteral("DROP TABLE pg_temp.") + QLatin1String(t));

    // Documents and items in one snapshot: a document changed meanwhile by another session is
    // copied with its items all as it was, or all as it is.
    const bool propria = !c.inTransaction();
    if (propria)
        c.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"));
    try {
        // The items are those of the same documents, found on the tables themselves (a read of
        // the session's copy would keep the parallel workers out).
        const QString periodo = QStringLiteral(
            "n.codigo_empresa IN (SELECT g.codigo_empresa FROM tresk_fis.empresa e "
            "JOIN tresk_fis.empresa g ON g.codigo_empresa = e.codigo_empresa OR trim(g.cgc) = trim(e.cgc) "
            "WHERE e.codigo_empresa = :codigo_empresa) "
            "AND (n.data_emissao BETWEEN :data_inicial AND :data_final "
            "OR coalesce(n.data_saida_entrada, n.data_emissao) BETWEEN :data_inicial AND :data_final)");
        const QVariantMap params{{QStringLiteral("codigo_empresa"), codigoEmpresa},
                                 {QStringLiteral("data_inicial"), dataInicial},
                                 {QStringLiteral("data_final"), dataFinal}};
        c.exec(QStringLiteral("CREATE TEMP TABLE efd_nota_fiscal AS SELECT n.* FROM tresk_nfe.nota_fiscal n WHERE ") + periodo,
               params);
        c.exec(QStringLiteral("CREATE TEMP TABLE efd_item_nota AS SELECT i.* FROM tresk_nfe.item_nota i "
                              "JOIN tresk_nfe.nota_fiscal n ON n.id_nota_fiscal = i.id_nota_fiscal WHERE ") + periodo,
               params);
        if (propria)
            c.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        if (propria && c.connected() && c.inTransaction())
            c.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    // The views join and sum the items by document and look an item up by its id; statistics of
    // the other columns would cost more than the plans gain from them.
    c.exec(QStringLiteral("CREATE INDEX ON pg_temp.efd_nota_fiscal (id_nota_fiscal)"));
    // As on the table: the entries' date as the views show it gets statistics of its own, so
    // that the planner knows the period's entries are most of the copy.
    c.exec(QStringLiteral("CREATE INDEX ON pg_temp.efd_nota_fiscal (tipo_documento, (coalesce(data_saida_entrada, data_emissao)))"));
    c.exec(QStringLiteral("CREATE INDEX ON pg_temp.efd_item_nota (id_nota_fiscal)"));
    c.exec(QStringLiteral("CREATE INDEX ON pg_temp.efd_item_nota (id_item_nota)"));
    c.exec(QStringLiteral("ANALYZE pg_temp.efd_nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, data_emissao, "
                          "data_saida_entrada, categoria, id_modelo_documento_efd, situacao, id_entidade_dest)"));
    c.exec(QStringLiteral("ANALYZE pg_temp.efd_item_nota (id_nota_fiscal, id_item_nota, codigo_natureza_operacao, "
                          "codigo_produto, codigo_material)"));
    for (const Visao& v : kVisoes)
        c.exec(QStringLiteral("CREATE TEMP VIEW %1 AS %2").arg(QLatin1String(v.nome), sobreAsCopias(c, QLatin1String(v.view))));
}

} // namespace efd
