#pragma once

#include "db/Connection.h"

#include <QDate>
#include <QStringList>

namespace efd {

// The period's documents as one picture for a whole run. In one snapshot, the rows of the
// document views (tresk_fis.v_nota_saida_icms, tresk_fis.v_nota_entrada_icms) of the documents of
// the company's CNPJ whose issue or entry date lies in the period are copied, as the views give
// them, into the session's own tables pg_temp.efd_nota_saida and pg_temp.efd_nota_entrada. The
// record queries read these two in place of the views: the views' rules stay in the views. The
// copy reads the views' copies' form (the same rows, *_copia), which parallel workers compute.
//
// A query that reads them still applies its own company group and dates: the copies hold every
// document any of them asks for (the widest group, the company's CNPJ, and both dates).
//
// sqlFolders: the folders of the queries that read the copies. Given, the copies hold only the
// columns of the views whose names those queries' texts mention (computing a view's other
// columns costs more than the copy itself); empty, every column.
void takePeriodSnapshot(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                        const QDate& dataFinal, const QStringList& sqlFolders = {});

// Drops the session's copies, for a run on a connection that outlives it.
void dropPeriodSnapshot(db::Connection& connection);

// The text of a record query that reads the two document views, reading the run's copies of
// them instead (for a query whose rows all lie in the snapshot).
QString lendoDaFotografia(const QString& sql);

// The same for the body of the query's common table expression `cte` only (for a query whose
// other parts read documents outside the period); the text as it is when it has no such CTE.
QString lendoDaFotografiaNaCte(const QString& sql, const QString& cte);

} // namespace efd
