#pragma once

// Client binding of the freight-management CT-e service: the interface `ICTe`, its contract
// types and their registration with the SOAP runtime.

#include "services/nfe/ContractBinding.h"

namespace fiscal::services::cte {

extern const soap::InterfaceInfo ICTe;
const BindingTable& cteBinding();

// The binding's whole registration, run once at module load after the cargo binding's.
void RegisterCTe();
// Its last step: the type registrations alone.
void RegisterCTeTypes();

} // namespace fiscal::services::cte
