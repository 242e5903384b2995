#pragma once

#include "db/Connection.h"

#include <QDate>
#include <QStringList>

namespace efd {

// The period's document rows as one picture for a whole run: the rows of the two document
// views (tresk_fis.v_nota_saida_icms, tresk_fis.v_nota_entrada_icms) of the company's CNPJ
// whose issue or entry date lies in the period, read in one snapshot into the session's own
// tables pg_temp.efd_nota_saida and pg_temp.efd_nota_entrada, which the record queries read in
// place of the views. The tables hold the views' columns that the queries of sqlFolders name,
// with the views' types; the views' rules stay in the views.
//
// A query that reads these tables still applies its own company group and dates: the tables
// hold every row any of them asks for (the widest group, the company's CNPJ, and both dates).
void takePeriodSnapshot(db::Connection& connection, int codigoEmpresa, const QDate& dataInicial,
                        const QDate& dataFinal, const QStringList& sqlFolders);

} // namespace efd
