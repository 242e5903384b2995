#pragma once

// Client binding of the postal-code service (unit `WS_CEP`, interface `ISDMCep`).

#include "services/nfe/ContractBinding.h"

namespace fiscal::services::cep {

extern const soap::InterfaceInfo ISDMCep;
const BindingTable& cepBinding();

void RegisterCep();

} // namespace fiscal::services::cep
