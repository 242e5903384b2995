#pragma once

// Client binding of the service of the NF-e addressed to the company (unit `WS_MDE`, interface
// `ISDM`).

#include "services/nfe/ContractBinding.h"

namespace fiscal::services::mde {

extern const soap::InterfaceInfo ISDM;
const BindingTable& mdeBinding();

void RegisterMde();

} // namespace fiscal::services::mde
