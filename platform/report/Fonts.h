#pragma once

#include <QFont>
#include <QString>

namespace report {

// The faces reports are laid out with, whatever the machine holds: Liberation Sans, Serif and Mono
// (the widths of the faces the reports were drawn for), loaded from their files and never found
// through the machine's font substitution, so that a page breaks the same way everywhere.
enum class Face { Sans, Serif, Mono };

// Which of the faces stands for a family a report asks for ("Arial", "Courier New", ...);
// a family the table does not know is taken by its style hint, else as sans.
Face faceFor(const QString& family, QFont::StyleHint hint = QFont::AnyStyle);
// The family name of a face as loaded; throws db::Error when its files are missing.
QString faceFamily(Face face);
// `font` with its family resolved to one of the faces (size, weight, slant kept).
QFont resolvedFont(const QFont& font);

} // namespace report
