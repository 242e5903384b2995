// Block C: C100 documents, their complements, items, analytic and adjustment records.
#include "efd/current/Run019.h"

namespace efd {

void passeC100C160(Run019&) {}
void blocoC100(Run019&) {}

} // namespace efd
