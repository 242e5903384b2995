#pragma once

// Client binding of the freight-management MDF-e service: the interface `IMDFe`, its contract
// types and their registration with the SOAP runtime.

#include "services/nfe/ContractBinding.h"

namespace fiscal::services::mdfe {

extern const soap::InterfaceInfo IMDFe;
const BindingTable& mdfeBinding();

// The binding's whole registration, run once at module load after the cargo binding's.
void RegisterMDFe();

} // namespace fiscal::services::mdfe
