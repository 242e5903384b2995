#pragma once

// Client binding of the document-copy service (unit `U_WSIntegracaoCTF`): template list and
// copies by template, authenticated by a login header.

#include "services/nfe/ContractBinding.h"

namespace fiscal::services::ctf {

// The service namespace; the header and the types are registered in it too.
inline constexpr const char* kNamespace = "http://tempuri.org/";

extern const soap::InterfaceInfo WsCopiaSoap;
extern soap::TypeInfo t_SoapLogin; // the header class
const BindingTable& ctfBinding();

void RegisterCtf();

} // namespace fiscal::services::ctf
