#include "services/nfe/NFeBinding.h"

namespace fiscal::services::nfe {

void RegisterNFe()
{
    registerInterface(nfeBinding());
    registerTypes(nfeBinding());
}

} // namespace fiscal::services::nfe
