#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace fiscal {

// Runs a save dialog and gives the file chosen, empty when cancelled. An existing file is
// replaced only when the user agrees, asked in the module's own words through the dialog
// service ("Arquivo já existe. Deseja substituí-lo?"), so Qt's own question is switched off;
// "Não" shows the dialog again with the name chosen, for another.
// completa, when given, finishes the chosen name (an extension by the filter) before the check.
QString EscolheArquivoParaSalvar(QFileDialog& dialogo, QWidget* parent,
                                 const std::function<QString(const QString&)>& completa = {});

} // namespace fiscal
