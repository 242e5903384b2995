#include "db/Error.h"
#include "forms/PrintForm5.h"

namespace fiscal {

// The report-side services; completed with the report layer.
void TF_Print_Form5::Preview(report::Report&) { throw db::Error(QStringLiteral("preview not available")); }
void TF_Print_Form5::exportar_pdf(report::Report&, const QString&) { throw db::Error(QStringLiteral("PDF export not available")); }
void TF_Print_Form5::exportar_relatorio(db::Query&, report::Report*, int) { throw db::Error(QStringLiteral("export not available")); }

} // namespace fiscal
