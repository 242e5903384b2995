#pragma once

#include "db/Query.h"
#include "textfile/TaxFile.h"

#include <QString>

namespace fiscal {

// Writes the current row of query as one line of f, ended by CR LF.
//
// fieldCount > 0: the first fieldCount fields, each followed by separator except the last one
// when mode is 0. fieldCount <= 0: the fields up to the one whose text is "#FIM#" (not written),
// each followed by separator whatever the mode. mode 1 writes separator before the first value.
// Values are trimmed (blanks and control characters) when mode is 1 or 9 and the trimmed
// separator is not empty; Null is an empty value. Inside a value a one-character separator and
// control characters become blanks, and f lists each value so changed (see TaxFile).
//
// Raises textfile::IoError when a write fails, and db::Error when a field is read past the last
// one (then the line has no end).
void GravaLinhaArquivo(db::Query& query, int fieldCount, const QString& separator, textfile::TaxFile& f, int mode);

} // namespace fiscal
