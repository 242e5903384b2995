#pragma once

#include <QString>

namespace efd {

// The names of the record queries and columns the blocks of several layouts open by name.

inline const QString k1100 = QStringLiteral("Q_Registro1100");
inline const QString k1105 = QStringLiteral("Q_Registro1105");
inline const QString k1110 = QStringLiteral("Q_Registro1110");
inline const QString k1400 = QStringLiteral("Q_Registro1400");
inline const QString k1600 = QStringLiteral("Q_Registro1600");
inline const QString k1601 = QStringLiteral("Q_Registro1601");
inline const QString k1700 = QStringLiteral("Q_Registro1700");
inline const QString k1710 = QStringLiteral("Q_Registro1710");
inline const QString kC100 = QStringLiteral("Q_RegistroC100");
inline const QString kDesossa = QStringLiteral("Q_RegistroK235_DESOSSA");
inline const QString kG110 = QStringLiteral("Q_RegistroG110");
inline const QString kIdNota = QStringLiteral("ID_NOTA_FISCAL");
inline const QString kInsumos = QStringLiteral("Q_RegistroK235_Insumos");
inline const QString kInventario = QStringLiteral("Q_RegistroH005_H010");
inline const QString kK001 = QStringLiteral("Q_RegistroK001");
inline const QString kK100 = QStringLiteral("Q_RegistroK100");
inline const QString kK200 = QStringLiteral("Q_RegistroK200");
inline const QString kK220 = QStringLiteral("Q_RegistroK220");
inline const QString kK230 = QStringLiteral("Q_RegistroK230");
inline const QString kK230Miudos = QStringLiteral("Q_RegistroK230_miudos");
inline const QString kK250 = QStringLiteral("Q_RegistroK250");
inline const QString kK255 = QStringLiteral("Q_RegistroK255");
inline const QString kK260 = QStringLiteral("Q_RegistroK260");
inline const QString kK290 = QStringLiteral("Q_RegistroK290");
inline const QString kK291 = QStringLiteral("Q_RegistroK291");
inline const QString kK292Miudos = QStringLiteral("Q_RegistroK292_MIUDOS");
inline const QString kK300 = QStringLiteral("Q_RegistroK300");
inline const QString kK301 = QStringLiteral("Q_RegistroK301");
inline const QString kK302 = QStringLiteral("Q_RegistroK302");
inline const QString kK990 = QStringLiteral("Q_RegistroK990");
inline const QString kMiudos = QStringLiteral("Q_RegistroK235_MIUDOS");
inline const QString kTendal = QStringLiteral("Q_RegistroK235_TENDAL");

} // namespace efd
