#include "services/cte/CTeBinding.h"

namespace fiscal::services::cte {

void RegisterCTeTypes() { registerTypes(cteBinding()); }

void RegisterCTe()
{
    registerInterface(cteBinding());
    RegisterCTeTypes();
}

} // namespace fiscal::services::cte
