#pragma once

// Client binding of the route-planning service (unit `U_RoterizacaoVisilogWS`): string operations.

#include "soap/Soap.h"

namespace fiscal::services::visilog {

inline constexpr const char* kNamespace = "http://tempuri.org/";

extern const soap::InterfaceInfo VisiLog_Rotas_PRO_WSSoap;

void RegisterVisiLog();

} // namespace fiscal::services::visilog
