#pragma once

#include "efd/engine/AjustesDaSessao.h"

#include "efd/engine/RunDoPeriodo.h"

#include <QDate>
#include <QVariant>

namespace efd {

// The options of the layout-019 window that the run reads.
struct Opcoes019 {
    int finalidade = 0;            // 0 original file, 1 substitute
    bool blocoH = false;           // "Gerar Bloco H - Inventário Físico"
    QDate dataBase;                // inventory base date
    QVariant contaContabil;        // codigo_conta_contabil of the inventory account, or null
    int valorUnitario = 0;         // 0 product cost, 1 weighted average, 2 price table, 3 last entry
    int opcaoInclusao = 0;         // 0 system values, 1 last processing, 2 empty
    bool naoIncluirInativos = true;
    bool editarItensH010 = false;
    int leiaute = 19;              // layout written: 19; 20 and 21, which derive from it; or 18, 17, 15 and 14
};

// The SQL folders of a layout's record queries: its own first, then those it derives from.
QStringList pastasDoLeiaute(int leiaute);
// Layouts 015 and 014 declare the chosen company alone, where the later ones take together the
// companies that share its CNPJ and state registration.
inline bool declaraGrupo(int leiaute) { return leiaute != 14 && leiaute != 15; }
// A record query of the layout: its file from the layout's folders, with the company scope of
// the layout applied.
QString sqlDoLeiaute(int leiaute, const QString& name);

// Whether a record query's folder is 019's or one of the layouts told as its differences (020,
// 021), whose period-wide forms follow those of 019.
bool pastaDe019(const QString& pasta);

// One generation of the EFD ICMS/IPI file of a period, layouts 014 to 021: the run of the
// generator window from opening the file to closing it, block by block.
class Run019 : public Generator {
public:
    Run019(db::Connection& connection, int codigoEmpresa, int idApuracaoIcms, const QDate& dataInicial,
           const QDate& dataFinal, const QString& caminhoArquivo, const Opcoes019& opcoes,
           QStringList sqlFolders = {}); // empty: the folders of opcoes.leiaute

    // Writes the whole file. On any failure the partial file is removed and the error passed on.
    void execute();

    const int v_CodigoEmpresa;
    const int v_idApuracaoIcms;
    const QDate v_DataInicial;
    const QDate v_DataFinal;
    const QString v_caminhoArquivo;
    const Opcoes019 opcoes;
    int leiaute() const { return opcoes.leiaute; }
    // Whether the layout has this record type (the older layouts lack some of layout 019's).
    bool temRegistro(const QString& codigo) const;
    // The field count of an adjustment record (C197, D197, E111, E220): layout 021 adds
    // IND_BENEFICIO as its last field.
    int comBeneficio(int campos) const { return leiaute() >= 21 ? campos + 1 : campos; }

    // Run state the blocks share.
    QString v_inscricao_estadual;
    double nSeq_TabelaPreco = 0;
    double totalInventario = 0;   // bloco H pre-pass
    bool temRegistroG110 = false; // Q_RegistroG110 returned a row in block 0

    // Record 0000 stays open for the whole run; its further columns steer the blocks.
    db::Query& q0000() { return query(QStringLiteral("Q_Registro0000")); }
    int opcao0000(const QString& column) { return opcaoDaLinha(q0000(), column); }

    // Fills a temporary table of the session with a query's rows (an earlier run's table goes
    // first) for the records that read the same few rows, and analyses it; returns the rows.
    qint64 criaTabelaDoPeriodo(const QString& tabela, const QString& consulta);

    // Raised by a pre-check that has told the user why (the run stops silently after
    // "Erro ao tentar gerar o arquivo!").
    [[noreturn]] void recusa(const QString& mensagem) { recusaGeracao(mensagem); }
};

// The blocks and passes of the run, in the run's order; each lives in its own file.
void passesInconsistencia(Run019& run);     // keys 12, 16 and 19
void preparaInventario(Run019& run);        // bloco H pre-pass (keys 13, 6, 10, 11)
void registro0000(Run019& run);
void passe1400(Run019& run);                // units of record 1400 (key 11)
void registros0001a0005(Run019& run);
void registro0015e0100(Run019& run);
void passeBlocoK(Run019& run);              // keys 6, 10, 11, 13, 14, 15, 92
void passes1601e1100(Run019& run);          // keys 13, 11 (layouts 015 and 014: 1600 for 1601)
void passeC100C160(Run019& run);            // key 13
void registro0150(Run019& run);
// The state registration written for a participant of 0015 or 0150 (the registration check);
// an entity rejected twice goes to key 7.
QString escolheInscricaoEstadual(Run019& run, const QString& tipo, const QString& origem, const QString& uf,
                                 const QString& inscricao, const QVariant& idEntidade);
bool passe0210(Run019& run);                // layouts 015 and 014: components (keys 6, 10, 11); true when
                                            // it stored none and left 0200 read
void registros0190a0305(Run019& run);
void registros0400a0600(Run019& run);
void blocoB(Run019& run);
void blocoC(Run019& run);
void blocoC100(Run019& run);
void blocoC400(Run019& run);
void blocoC500(Run019& run);
void blocoC800(Run019& run);
void blocoC860(Run019& run);
void blocoD(Run019& run);
void blocoE(Run019& run);
void blocoG(Run019& run);
// Opens Q_RegistroG110 for the period and notes whether block G has data (block 0 asks first).
void abreRegistroG110(Run019& run);
void blocoH(Run019& run);
void blocoK(Run019& run);
// The window's published block K operation, which no step of the run calls: lists the
// period's production orders in tresk_fis.bloco_k230 for the company group.
void gera_filhos_blocoK(db::Connection& connection, int codigoEmpresa, int idApuracaoIcms, const QDate& dataInicial,
                        const QDate& dataFinal);
void bloco1(Run019& run);

} // namespace efd
