#pragma once

#include "efd/engine/Generator.h"
#include "efd/first/PrimeiraGeracao.h"

#include <QDate>
#include <QStringList>

#include <functional>

namespace db {
class Query;
}

namespace efd {

// What the layout 004 run reads from its window.
struct Opcoes004 : OpcoesPrimeiraGeracao {
    bool editarItens = false;   // "Editar Itens do Inventário - RegistroH010"
    int opcaoInclusao = 0;      // 0 system values, 1 last processing, 2 empty
};

// The SQL folders of layout 004: its own queries, then those it shares with layout 003.
QStringList pastasDoLeiaute004();

// One generation of a layout 004 file. Every field is written by the run itself from the named
// columns of the record queries (record C114 alone goes through the line writer).
class Run004 : public Generator {
public:
    Run004(db::Connection& connection, Opcoes004 opcoes, QStringList sqlFolders = {});

    // The checks (each refusal tells the user and aborts silently), then the file. A failure
    // removes the partial file and passes the error on; the inconsistency report and the end
    // message come only after a file that was written in full.
    void execute();

    // The checks alone (period, companies under key 1, file name).
    void verifica();

    std::function<void()> focaEmpresas;       // a refusal about the company list
    std::function<void()> postaInventario;    // saves the grid's pending inventory row
    // Shows the inconsistency report (an open Q_Inscricao with rows) when the user asks for it.
    std::function<void(db::Query& inscricao)> mostraInconsistencias;

    const Opcoes004 opcoes;
    double totalInventario = 0;
    QString v_inscricao_estadual;

    // The registration a participant pass stores (the state-registration choice).
    QString escolheInscricao(const QString& tipo, const QString& origem, const QString& uf, const QString& inscricao,
                             const QVariant& idEntidade);

private:
    void ofereceInconsistencias();
    void passeInventario();
    void bloco0();
    void passe0015();
    void passe0150();
    void passeChave3();
    void blocoC();
    void familiaC100(db::Query& c100);
    void gruposC300C350();
    void grupoC400();
    void grupoC500();
    void blocoD();
    void blocoE();
    void blocoG();
    void blocoH();
    void bloco1();
    bool m_temG110 = false;
    bool m_tem0305 = false;
};

} // namespace efd
