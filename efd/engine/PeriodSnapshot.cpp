#include "efd/engine/PeriodSnapshot.h"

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

} // namespace

void takePeriodSnapshot(db::Connection& c, int codigoEmpresa, const QDate& dataInicial, const QDate& dataFinal)
{
    for (const Visao& v : kVisoes)
        if (existe(c, QStringLiteral("pg_temp.") + QLatin1String(v.nome)))
            c.exec(QStringLiteral("DROP TABLE pg_temp.") + QLatin1String(v.nome));

    // Both views in one snapshot: a document changed meanwhile by another session is copied
    // with its items all as it was, or all as it is.
    const bool propria = !c.inTransaction();
    if (propria)
        c.exec(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"));
    try {
        const QVariantMap params{{QStringLiteral("codigo_empresa"), codigoEmpresa},
                                 {QStringLiteral("data_inicial"), dataInicial},
                                 {QStringLiteral("data_final"), dataFinal}};
        for (const Visao& v : kVisoes)
            c.exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT v.* FROM %2 v "
                                  "WHERE v.codigo_empresa IN (SELECT g.codigo_empresa FROM tresk_fis.empresa e "
                                  "JOIN tresk_fis.empresa g ON g.codigo_empresa = e.codigo_empresa OR trim(g.cgc) = trim(e.cgc) "
                                  "WHERE e.codigo_empresa = :codigo_empresa) "
                                  "AND (v.data_emissao BETWEEN :data_inicial AND :data_final "
                                  "OR v.data_saida_entrada BETWEEN :data_inicial AND :data_final)")
                       .arg(QLatin1String(v.nome), QLatin1String(v.view)),
                   params);
        if (propria)
            c.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        if (propria && c.connected() && c.inTransaction())
            c.exec(QStringLiteral("ROLLBACK"));
        throw;
    }
    // The queries join the rows by document and item and select them by company and date;
    // statistics of the other columns would cost more than the plans gain from them.
    for (const Visao& v : kVisoes) {
        const QString t = QStringLiteral("pg_temp.") + QLatin1String(v.nome);
        c.exec(QStringLiteral("CREATE INDEX ON %1 (id_nota_fiscal)").arg(t));
        c.exec(QStringLiteral("CREATE INDEX ON %1 (id_item_nota)").arg(t));
        c.exec(QStringLiteral("ANALYZE %1 (id_nota_fiscal, id_item_nota, codigo_empresa, data_emissao, data_saida_entrada, "
                              "registro_efd, cod_sit)").arg(t));
    }
}

} // namespace efd
