#pragma once

// What the tests of the period-wide forms share: a row as text and the period's parameters.

#include "db/Connection.h"
#include "db/Query.h"

#include <QDate>
#include <QStringList>

namespace efdtest {

// The row's cells joined by '|', null as "<null>", without the document's place in the list.
inline QString linhaSemOrdem(db::Query& q)
{
    QStringList cells;
    for (int c = 0; c < q.fieldCount(); ++c)
        if (q.field(c).fieldName().compare(QLatin1String("efd_ordem"), Qt::CaseInsensitive) != 0)
            cells << (q.field(c).isNull() ? QStringLiteral("<null>") : q.field(c).rawText());
    return cells.join(u'|');
}

// The company and the month that begins on `inicio`, for the parameters the query has.
inline void bindPeriodo(db::Query& q, int empresa, const QDate& inicio)
{
    for (db::Param& p : q.params()) {
        const QString nome = p.name().toLower();
        if (nome == QLatin1String("codigo_empresa"))
            p.setAsInteger(empresa);
        else if (nome == QLatin1String("data_inicial"))
            p.setAsDate(inicio);
        else if (nome == QLatin1String("data_final"))
            p.setAsDate(inicio.addMonths(1).addDays(-1));
    }
}

// The C100 query's rows for the month numbered in their order in pg_temp.efd_c100, as the runs
// make the list (one of an earlier case dropped); how many documents it holds.
inline qint64 listaC100(db::Connection& conn, const QString& sqlC100, int empresa, const QDate& inicio)
{
    conn.exec(QStringLiteral("DROP TABLE IF EXISTS pg_temp.efd_c100"));
    db::Query lista(conn, QStringLiteral("CREATE TEMP TABLE efd_c100 AS SELECT q.*, row_number() over () efd_ordem FROM (\n")
                              + sqlC100 + QStringLiteral("\n) q"));
    bindPeriodo(lista, empresa, inicio);
    return lista.execSql();
}

} // namespace efdtest
