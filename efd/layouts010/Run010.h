#pragma once

#include "efd/engine/RunDoPeriodo.h"

#include <QDate>
#include <QVariant>

namespace efd {

// The options of the window of layouts 010 to 013 that the run reads.
struct Opcoes010 {
    int leiaute = 13;              // 10, 11, 12, 13 or 16: COD_VER of record 0000
    int finalidade = 0;            // 0 original file, 1 substitute
    bool blocoH = false;           // "Gerar Bloco H - Inventário Físico"
    QDate dataBase;                // inventory base date
    QVariant contaContabil;        // codigo_conta_contabil of the inventory account, or null
    int valorUnitario = 0;         // "Valor Unitário Baseado em" item index
    int opcaoInclusao = 0;         // 0 system values, 1 last processing, 2 empty
    bool naoIncluirInativos = true;
    bool editarItensH010 = false;  // "Editar Itens do Inventário - RegistroH010"
    QString tabelaPreco;           // price table number of the inventory edit, or empty
    QString contaContabilNumero;   // the account number as the account edit shows it
};

// The SQL folders of a layout's record queries: its own first, then those it derives from.
// 013 is the base (efd/layouts010/013) and holds every query; 012, 011 and 010 hold only the
// files that differ from the next newer layout, so 010 falls back 010 -> 011 -> 012 -> 013.
QStringList pastasDoLeiaute010(int leiaute);

// One generation of the EFD ICMS/IPI file of a period in layouts 010 to 013 and 016: the run of the
// generator window from creating the file to closing it, block by block.
class Run010 : public RunDoPeriodo {
public:
    Run010(db::Connection& connection, int codigoEmpresa, int idApuracaoIcms, const QDate& dataInicial,
           const QDate& dataFinal, const QString& caminhoArquivo, const Opcoes010& opcoes,
           QStringList sqlFolders = {}); // empty: the folders of opcoes.leiaute

    // Writes the whole file. On any failure the partial file is removed and the error passed on.
    void execute();

    const Opcoes010 opcoes;
    int leiaute() const { return opcoes.leiaute; } // 10..13, 16

    // The text of a record query as the run sends it: the views of the period's documents read
    // from the run's snapshot where the query asks only for those documents.
    static QString leSnapshot(const QString& name, const QString& sql);
};

// The blocks and passes of the run, in the run's order.

// Validation passes before block 0 (keys 12 and 16).
void passesValidacao010(Run010& run);

// Block 0 and its passes (Bloco0.cpp; the inventory pass lives with block H in BlocoH.cpp).
void passeInventario010(Run010& run);      // inventory collection pass (keys 6, 10, 11, 13)
void registro0000_010(Run010& run);
void passe1400_010(Run010& run);           // units of record 1400 (key 11)
void registros0001e0005_010(Run010& run);
void registros0015e0100_010(Run010& run);
void passeBlocoK010(Run010& run);          // block K item collection pass, between 0100 and 0150
void registro0150_010(Run010& run);        // participant passes and 0150
void registros0190a0220_010(Run010& run);  // 0210 input pass, 0190, 0200 (0210, 0220)
void registros0300a0600_010(Run010& run);  // opens Q_RegistroG110, then 0300 ... 0600
// The state registration written for a participant of 0015 or 0150 (the registration check);
// an entity rejected goes to key 7.
QString escolheInscricaoEstadual010(Run010& run, const QString& tipo, const QString& origem, const QString& uf,
                                    const QString& inscricao, const QVariant& idEntidade);

// Block C and D (BlocoC*.cpp, BlocoD.cpp).
void blocoC010(Run010& run);
void blocoD010(Run010& run);
// Blocks E, G, K and 1 (BlocoE.cpp, BlocoG.cpp, BlocoK*.cpp, Bloco1.cpp).
void blocoE010(Run010& run);
void blocoG010(Run010& run);
void blocoH010(Run010& run); // BlocoH.cpp
void blocoK010(Run010& run);
void bloco1010(Run010& run);
// 016: Q_Registro1110 bound from the current 1105 row (block 1 and the export pass of block 0);
// null when the row's product code is no number.
db::Query* abre1110_010(Run010& run, db::Query& q1105);

} // namespace efd
