#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace fiscal {

// Runs a save dialog and gives the file chosen, empty when cancelled. An existing file is
// replaced only when the user agrees, asked in the module's own words through the dialog
// service ("Arquivo já existe. Deseja substituí-lo?"), so Qt's own question is switched off;
// "Não" shows the dialog again with the name chosen, for another, or, with
// NaoSubstituir::Encerra (the grid export's own rule), ends the save with nothing chosen.
// completa, when given, finishes the chosen name (an extension by the filter) before the check.
enum class NaoSubstituir { VoltaAoDialogo, Encerra };
QString EscolheArquivoParaSalvar(QFileDialog& dialogo, QWidget* parent,
                                 const std::function<QString(const QString&)>& completa = {},
                                 NaoSubstituir nao = NaoSubstituir::VoltaAoDialogo);

} // namespace fiscal
