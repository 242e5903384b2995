#pragma once

#include <QString>
#include <QStringList>

namespace fiscal {

// Text of an embedded .sql file, by its path from the source root
// ("efd/current/019/Q_Registro0000.sql"); raises when there is none.
QString sqlText(const QString& path);
bool sqlExists(const QString& path);
// The paths of the embedded .sql files of one folder ("efd/current/019"), in name order.
QStringList sqlFiles(const QString& folder);

// The first folder of `folders` that holds `name` + ".sql" (a layout and the layouts it derives
// from, newest first), and its text; raises when none has it.
QString sqlFromLayers(const QStringList& folders, const QString& name);

} // namespace fiscal
