#pragma once

// Client binding of the fleet-tracking and delivery service (unit `WSIntegracaoRavex`): its SOAP
// interface, its HTTP GET and POST interfaces and its message types.

#include "services/nfe/ContractBinding.h"

namespace fiscal::services::ravex {

// The service's target namespace; its message types are registered in it too.
inline constexpr const char* kNamespace = "http://tempuri.org/sivirafull/Service.asmx";

extern const soap::InterfaceInfo SiviraFullWebServiceSoap;
extern const soap::InterfaceInfo SiviraFullWebServiceHttpGet;
extern const soap::InterfaceInfo SiviraFullWebServiceHttpPost;
const BindingTable& ravexBinding();

void RegisterRavex();

} // namespace fiscal::services::ravex
