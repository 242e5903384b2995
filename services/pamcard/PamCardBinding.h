#pragma once

// Client binding of the freight-payment transaction service (unit `WS_PamCard`): one generic
// operation that takes a context with key/value fields and answers with key/value fields.

#include "services/nfe/ContractBinding.h"

namespace fiscal::services::pamcard {

// Scheme and host only: no path, no trailing slash. The three types live in it too.
inline constexpr const char* kNamespace = "http://tempuri.org";

extern const soap::InterfaceInfo WSTransacional;
const BindingTable& pamCardBinding();

void RegisterPamCard();

} // namespace fiscal::services::pamcard
