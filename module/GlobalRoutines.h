#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace fiscal {

// Module-wide routines on the shared connection ("Data_Base").
QString UsuarioAtual();
QVariant EmpresaAtual();
QDateTime DataServidor();

} // namespace fiscal
