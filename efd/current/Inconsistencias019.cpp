// The collections the inconsistency report reads (keys 12 and 16).
#include "efd/current/Run019.h"

namespace efd {

void passesInconsistencia(Run019&) {}

} // namespace efd
