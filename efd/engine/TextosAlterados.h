#pragma once

#include "db/Query.h"
#include "textfile/TaxFile.h"

namespace efd {

class EfdFile;

// The texts that a file just written had to change (a "|" or a line break inside a name, a
// character without a Windows-1252 byte), kept for the run's inconsistency report on the same
// connection until the next file.
void guardaTextosAlterados(const db::Connection& connection, const textfile::TaxFile& file);
void esqueceTextosAlterados(const db::Connection& connection);
const std::vector<textfile::TextChange>& textosAlterados(const db::Connection& connection);

// Record 0100 as just written from `contador` (any layout's Q_Registro0100, on its row): an
// accountant registered without e-mail leaves that obligatory field empty, which the official
// validator refuses, so the run's inconsistency report names the field and the registration to
// complete. Kept with the texts above, until the next file.
void confereEmail0100(EfdFile& file, db::Query& contador);

// Record 1700 as just written from its query's row (any layout's Q_Registro1700): NUM_AUT is
// numeric, so the query writes the digits of the registered authorisation (NUM_AUT_CADASTRO);
// where that text held more, the report names it, the field and the line. Kept until the next file.
void confereNumAut1700(EfdFile& file, db::Query& registro1700);

// Adds to an open inconsistency report (Q_Inscricao of any layout), after the others, one section
// listing those texts (line of the file, the text as it stood, record and field, what changed) and
// one listing the obligatory fields left empty. The report keeps its columns; nothing happens
// when there is neither.
void incluiTextosAlterados(db::Query& inscricao);

} // namespace efd
