#pragma once

// What the tests of the period-wide forms share: a row as text and the period's parameters.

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

} // namespace efdtest
