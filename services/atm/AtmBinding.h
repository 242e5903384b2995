#pragma once

// Client binding of the cargo-insurance endorsement service (unit `U_AverbacaoSeguroATM`): string
// operations only, no message types.

#include "soap/Soap.h"

namespace fiscal::services::atm {

extern const soap::InterfaceInfo ATMWebSvrPortType;

void RegisterAtm();

} // namespace fiscal::services::atm
