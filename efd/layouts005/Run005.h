#pragma once

#include "efd/engine/RunDoPeriodo.h"

#include <QDate>
#include <QVariant>

namespace efd {

// The options of the generator window of layouts 005 to 009 that the run reads.
struct Opcoes005 {
    int leiaute = 9;               // 5..9: COD_VER "005" .. "009" of record 0000
    int finalidade = 0;            // 0 original file, 1 substitute ("Finalidade do Arquivo")
    bool blocoH = false;           // "Gerar Bloco H - Inventário Físico"
    QDate dataBase;                // inventory base date ("Data Base")
    bool editarItensH010 = false;  // "Editar Itens do Inventário - RegistroH010"
    int opcaoInclusao = 0;         // 0 "Valores do Sistema", 1 "Último Processamento", 2 "Vazio"
    int valorUnitario = 0;         // 007 on: "Valor Unitário Baseado em" item index (0..3)
    bool naoIncluirInativos = true; // 008 on: "Não incluir Itens Inativos"
    double sequencialTabelaPreco = 0; // 007 on: SEQUENCIAL_TABELA_PRECO of the chosen price table, 0 none
    QVariant contaContabil;        // 008 on: CODIGO_CONTA_CONTABIL of the inventory account, or null
    QString contaContabilNumero;   // 008 on: the account number as the account edit shows it
    int geraBloco1010 = 0;         // 007 on: kept as the caller passed it; decides nothing
};

// The SQL folders of a layout's record queries: its own first, then those it derives from.
// 009 is the base (efd/layouts005/009) and holds every query; 008, 007, 006 and 005 hold only
// the files that differ from the next newer layout, so 005 falls back 005 -> 006 -> 007 -> 008
// -> 009.
QStringList pastasDoLeiaute005(int leiaute);

// One generation of the EFD ICMS/IPI file of a period in layouts 005 to 009: the run of the
// generator window from creating the file to closing it, block by block.
class Run005 : public RunDoPeriodo {
public:
    Run005(db::Connection& connection, int codigoEmpresa, int idApuracaoIcms, const QDate& dataInicial,
           const QDate& dataFinal, const QString& caminhoArquivo, const Opcoes005& opcoes,
           QStringList sqlFolders = {}); // empty: the folders of opcoes.leiaute

    // The queries of a document's own rows read them from the period's snapshot.

    // Writes the whole file (blocks 0 to 9). On any failure the partial file is removed and the
    // error passed on. The end of the run (report offer, messages) is the window's.
    void execute();

    const Opcoes005 opcoes;
    int leiaute() const { return opcoes.leiaute; } // 5..9
    // The text of a record query of that layout as the run sends it: the period's documents
    // read from the run's snapshot where the snapshot holds every row the query reads.
    static QString leSnapshot(int leiaute, const QString& name, const QString& sql);

    // 009 with gera_bloco_k 1: block K pass, 0210 and block K are written.
    bool geraBlocoK() { return leiaute() >= 9 && opcao0000(QStringLiteral("gera_bloco_k")) == 1; }
    // One row with both CARACTER and NUMERO (the window's IncluirClausulaIN).
    void IncluirClausulaIN(int chave, const QString& caracter, double numero)
    {
        file().IncluirClausulaIN(chave, caracter, numero);
    }
};

// The blocks and passes of the run, in the run's order.

// Fiscal-printer pre-check before block 0 (key 12). Owner: blocks C/D (BlocoC400*.cpp).
void passeValidacaoC400_005(Run005& run);

// Block 0 and its passes (Bloco0*.cpp, BlocoH.cpp).
void passeInventario005(Run005& run);        // block H pass (keys 6, 10, 11; 009 also 13)
void registro0000_005(Run005& run);
void passe1400_005(Run005& run);             // 008, 009: units of record 1400 (key 11). Owner: block 1
void registros0001e0005_005(Run005& run);
void registros0015e0100_005(Run005& run);
void passeBlocoK005(Run005& run);            // 009 with gera_bloco_k 1, before 0150. Owner: block K
void registro0150_005(Run005& run);          // participant collection and 0150
void registros0190a0600_005(Run005& run);    // 0190, 0200 (0210), opens Q_RegistroG110, 0300 ... 0600
// The state registration written for a participant of 0015 or 0150 (the registration check);
// an entity rejected goes to key 7.
QString escolheInscricaoEstadual005(Run005& run, const QString& tipo, const QString& origem, const QString& uf,
                                    const QString& inscricao, const QVariant& idEntidade);

// Blocks C to 1, each from its opener to its closer (the block's head queries are opened and
// closed by its function).
void blocoC005(Run005& run);
void blocoD005(Run005& run);
void blocoE005(Run005& run);
void blocoG005(Run005& run);
void blocoH005(Run005& run); // BlocoH.cpp
void blocoK005(Run005& run); // 009 only; the run calls it only when geraBlocoK()
void bloco1005(Run005& run);

} // namespace efd
