#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace db {
class Query;
}

namespace efd {

class Generator;

// What the runs of layouts 002 to 004 read alike from their windows.
struct OpcoesPrimeiraGeracao {
    QStringList empresas;       // the lines of "Empresa", as typed
    QDate dataInicial, dataFinal;
    QDate dataBase;             // "Data Base" of the inventory
    QString caminhoArquivo;     // "Salvar em"
    int finalidade = 0;         // "Finalidade do Arquivo" index
    bool blocoH = false;        // "Gerar Bloco H - Inventário Físico"
    // The company of records 0000 and 0005 and of the inventory: the period's when the window
    // was opened for one (a file never declares another company than its period's), else 0 for
    // the connection's current company.
    int empresaAtual = 0;
};

// What the runs of layouts 002 to 004 share: the column readers and the records they write alike.
namespace primeira {

// A column's text, empty when the column is null or absent.
QString texto(db::Query& q, const QString& coluna);
// A column's value, null when the column is null or absent.
QVariant valor(db::Query& q, const QString& coluna);
// A child query's key: a null parent key selects nothing.
QVariant chave(db::Query& q, const QString& coluna);
// The columns of a record's fields in the order of its line, written as the line is:
// "reg|cod_inf|txt_compl" (an empty name: an empty field).
QStringList campos(const char* nomes);
// Every row of the query of record `codigo` (Q_Registro<codigo>) as a line of those columns, then
// the record's count.
void registro(Generator& run, const char* codigo, const char* colunas);

// Block E, the same in the three layouts: the ICMS apportionment (E100 to E111), the tax
// substitution per state (E200 to E250) and the IPI apportionment (E500 to E520).
// mesReferencia: E250 ends with MES_REF (from layout 004 on).
void blocoE(Generator& run, const QDate& dataInicial, const QDate& dataFinal, bool mesReferencia);

// The consumer-invoice summaries C300 to C321 and the consumer invoices C350 to C390. The
// observation code of C320 and C390 is a column where the layout writes one, empty where the
// field stays blank.
void gruposC300C350(Generator& run, const QString& obsC320, const QString& obsC390);

// The company lines of the window: none is refused, each other line must name a company, which
// `inclui` then takes (its row of Q_Empresa); `limpa` runs before the first. A refusal calls
// `focaEmpresas` first.
void verificaEmpresas(Generator& run, const QStringList& empresas, const std::function<void()>& focaEmpresas,
                      const std::function<void()>& limpa, const std::function<void(db::Query&)>& inclui);
// Refuses a file whose company (record 0000), accounting office (the run's 0100 line) or
// participants of record 0150 (of the listed companies' documents and of the run's 0150 table)
// have letters in the CNPJ, which these layouts type as a number. The run calls it once its 0150
// table is filled.
void recusaCnpjComLetras(Generator& run, const OpcoesPrimeiraGeracao& opcoes);
// Refuses a period whose year has no fiscal-year configuration (the query of record 0100).
void exigeConfiguracaoDoExercicio(Generator& run);
// Writes the file at `caminho`: `blocos`, then block 9. A failed generation leaves no half file
// that could be taken for a declaration.
void escreveArquivo(Generator& run, const QString& caminho, const std::function<void()>& blocos);
// Opens block 0 with record 0000 (the query stays open: its profile steers the blocks).
db::Query& registro0000(Generator& run);
// Records 0001 and 0005.
void registros0001e0005(Generator& run);
// Record 0100 from its query's first row.
void registro0100(Generator& run, db::Query& q0100);
// The participants 0150 and the units 0190.
void registros0150e0190(Generator& run);
QStringList campos0200();
// The natures of operation 0400 and the complementary texts 0450, whose code column each layout
// names its own way.
void registros0400e0450(Generator& run, const QString& codigo0450);

// The columns of the records the three layouts write alike (an empty name: an empty field).
QStringList camposC170();
QStringList camposD100();
QStringList camposD162();
QStringList camposD190();
QStringList camposD500(); // without the subscriber type, which layout 002 lacks
QStringList camposD590(); // the observation code last, empty
QStringList campos1700();

// Opens a block with its opening record: 0 when it has data, 1 when not.
void abreBloco(Generator& run, const QString& registro, bool movimento);

// The lists of the records below D100 that differ from layout to layout.
struct CamposFilhosD100 {
    QStringList d110, d120, d130, d160, d162, d190;
};
// The records of the D100 row in hand, by its model: D110 and D120 of rail bills, D130 of
// road bills, D160 and D162 of the bills that carry goods, D190 of all of them.
void filhosD100(Generator& run, db::Query& d100, const CamposFilhosD100& campos);

// The rows of D500 and under each its items D510 and summaries D590; `campos500` gives the
// D500 columns of a row.
void grupoD500(Generator& run, db::Query& d500, const std::function<QStringList(db::Query&)>& campos500,
               const QStringList& campos590);

// Block H: H005 and the H010 lines of the inventory query when the pass found a positive total.
// `soMarcados` writes only the rows the user left selected.
void blocoH(Generator& run, double totalInventario, db::Query* inventario, bool soMarcados);

// The exports 1100 and their items 1105.
void exportacoes1100(Generator& run, db::Query& q1100);

} // namespace primeira
} // namespace efd
