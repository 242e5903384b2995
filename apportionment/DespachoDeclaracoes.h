#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QWidget;

namespace fiscal {

// What the detail window hands an EFD generator window (layouts "005" on take a subset each).
struct ArgumentosEFD {
    int codigoEmpresa = 0;
    int idApuracaoIcms = 0;
    int geraBloco1010 = 0;
    QDate dataInicial;
    QDate dataFinal;
    QString caminhoArquivo; // as typed; the windows trim it themselves
    QVariant contaContabil; // the period's inventory account, null allowed
    QWidget* dono = nullptr; // the detail window: owner of the windows of "002" to "004"
};

// One EFD layout code and its generator window. `abre` creates the window, registers it in its
// instance reference, shows it modally and releases it; it returns the account chosen in the
// window for the layouts whose account replaces the period's (null otherwise).
struct JanelaEFD {
    QString versao;
    QString classe;
    std::function<QVariant(const ArgumentosEFD&)> abre;
};

// The EFD dispatch table, one row per layout code "002" to "021"; null for any other code.
const JanelaEFD* janelaEFD(const QString& versao);
const std::vector<JanelaEFD>& tabelaJanelasEFD();

} // namespace fiscal
