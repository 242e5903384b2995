#include "services/mdfe/MDFeBinding.h"

namespace fiscal::services::mdfe {

void RegisterMDFe()
{
    registerInterface(mdfeBinding());
    registerTypes(mdfeBinding());
}

} // namespace fiscal::services::mdfe
