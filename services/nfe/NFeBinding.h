#pragma once

// Client binding of the freight-management NF-e service: the interface `INFe`, its contract
// types and their registration with the SOAP runtime.

#include "services/nfe/ContractBinding.h"

namespace fiscal::services::nfe {

extern const soap::InterfaceInfo INFe;
const BindingTable& nfeBinding();

// The binding's whole registration, run once at module load after the cargo binding's.
void RegisterNFe();

} // namespace fiscal::services::nfe
