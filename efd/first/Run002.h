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

// What the run of the first-generation windows (layouts 002 and 003) reads from the window.
struct Opcoes002 : OpcoesPrimeiraGeracao {
    int leiaute = 3;            // 2 or 3: COD_VER and the layout's differences
    bool itensH010 = false;     // 003 "Editar Itens ...", 002 "Selecionar Itens do Inventário - RegistroH010"
    int opcaoInclusao = 0;      // 003: 0 system values, 1 last processing, 2 empty
    // 002 with item selection: the inventory query as the window left it (loaded and marked).
    db::Query* inventarioSelecionado = nullptr;
};

// The SQL folders of a first-generation layout: 003 is the base, 002 holds what differs.
QStringList pastasDoLeiaute002(int leiaute);

// One generation of a first-generation EFD ICMS/IPI file: every field written by the run
// itself from the columns of the record queries.
class Run002 : public Generator {
public:
    Run002(db::Connection& connection, Opcoes002 opcoes, QStringList sqlFolders = {});

    // The checks before the file (each refusal tells the user and aborts silently), then the
    // file. A failure removes the partial file and passes the error on.
    void execute();

    // Called when a refusal concerns the company list (the window focuses its memo).
    std::function<void()> focaEmpresas;

    const Opcoes002 opcoes;
    bool layout002() const { return opcoes.leiaute == 2; }
    QString codVer() const { return layout002() ? QStringLiteral("002") : QStringLiteral("003"); }

    double totalInventario = 0;
    // The registration chosen for the participant row in hand (layout 003).
    QString v_inscricao_estadual;
    // The inventory query the block H pass used (open, or null when block H carries none).
    db::Query* inventario = nullptr;


private:
    void verifica();
    QString escolheInscricao(const QString& tipo, const QString& origem, const QString& uf, const QString& inscricao,
                             const QVariant& idEntidade);
    void passeInscricoes0015();
    void passeInscricoes0150();
    void recusaCnpjComLetras();
    void verificaNcm(db::Query& q0200);
    void passeInventario();
    void bloco0();
    void passeChave3();
    QVariantMap faixa(db::Query& c300);
    void consumidor();
    void blocoC();
    void familiaD100(db::Query& d100);
    void blocoD();
    void blocoE();
    void blocoH();
    void bloco1();
};

} // namespace efd
