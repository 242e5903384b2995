#pragma once

// Client binding of the meat-carton reading service (unit `WSIntegracaoSafeTrace`).

#include "soap/Soap.h"

namespace fiscal::services::safetrace {

// Scheme and host followed by a single "/".
inline constexpr const char* kNamespace = "http://tempuri.org/";

extern const soap::InterfaceInfo LeitorCarnesWS;

void RegisterSafeTrace();

} // namespace fiscal::services::safetrace
