#pragma once

#include "db/Query.h"
#include "textfile/TaxFile.h"

namespace efd {

// The texts that a file just written had to change (a "|" or a line break inside a name, a
// character without a Windows-1252 byte), kept for the run's inconsistency report on the same
// connection until the next file.
void guardaTextosAlterados(const db::Connection& connection, const textfile::TaxFile& file);
void esqueceTextosAlterados(const db::Connection& connection);
const std::vector<textfile::TextChange>& textosAlterados(const db::Connection& connection);

// Adds to an open inconsistency report (Q_Inscricao of any layout) one section after the others
// listing those texts: line of the file, the text as it stood, record and field, what changed.
// The report keeps its columns; nothing happens when no text was changed.
void incluiTextosAlterados(db::Query& inscricao);

} // namespace efd
