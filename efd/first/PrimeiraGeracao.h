#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Query;
}

namespace efd {

class Generator;

// What the runs of layouts 002 to 004 share: the column readers and the records they write alike.
namespace primeira {

// A column's text, empty when the column is null or absent.
QString texto(db::Query& q, const QString& coluna);
// A column's value, null when the column is null or absent.
QVariant valor(db::Query& q, const QString& coluna);
// A child query's key: a null parent key selects nothing.
QVariant chave(db::Query& q, const QString& coluna);

// Block E, the same in the three layouts: the ICMS apportionment (E100 to E111), the tax
// substitution per state (E200 to E220) and the IPI apportionment (E500 to E520).
void blocoE(Generator& run, const QDate& dataInicial, const QDate& dataFinal);

// The consumer-invoice summaries C300 to C321 and the consumer invoices C350 to C390. The
// observation code of C320 and C390 is a column where the layout writes one, empty where the
// field stays blank.
void gruposC300C350(Generator& run, const QString& obsC320, const QString& obsC390);

} // namespace primeira
} // namespace efd
