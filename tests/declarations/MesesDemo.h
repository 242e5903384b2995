#pragma once

// The months of the demo companies that hold documents, for the tests that generate a
// declaration for each of them.

#include "DataModule.h"
#include "db/Query.h"

#include <QDate>

#include <utility>
#include <vector>

namespace declaracoestest {

// (company, first day of the month), by company and month.
inline std::vector<std::pair<int, QDate>> mesesDemo()
{
    db::Query q(fiscal::database(),
                QStringLiteral("select codigo_empresa, mes from ("
                               "select codigo_empresa, date_trunc('month', data_emissao)::date mes "
                               "from tresk_fis.v_nota_saida_icms union "
                               "select codigo_empresa, date_trunc('month', data_saida_entrada)::date "
                               "from tresk_fis.v_nota_entrada_icms) m "
                               "where codigo_empresa < 900 and mes is not null order by 1, 2"));
    q.open();
    std::vector<std::pair<int, QDate>> out;
    for (q.first(); !q.eof(); q.next())
        out.emplace_back(static_cast<int>(q.field(0).asInteger()), q.field(1).asDate());
    return out;
}

} // namespace declaracoestest
