#include "forms/Listagem5.h"

#include "db/Error.h"

namespace fiscal {

// Placeholder until the report layer lands.
struct TF_Listagem5::Impl {};
TF_Listagem5::TF_Listagem5() : d(std::make_unique<Impl>()) {}
TF_Listagem5::~TF_Listagem5() = default;
void TF_Listagem5::CriaRelatorio(grid::DbGrid&) {}
void TF_Listagem5::setTitulo(const QString&) {}
void TF_Listagem5::Preview() { throw db::Error(QStringLiteral("listing not available")); }
void TF_Listagem5::exportPdf(const QString&) { throw db::Error(QStringLiteral("listing not available")); }
bool TF_Listagem5::landscape() const { return false; }
int TF_Listagem5::columnCount() const { return 0; }

} // namespace fiscal
