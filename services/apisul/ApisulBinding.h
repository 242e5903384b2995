#pragma once

// Client binding of the trip-monitoring request service (interface `ISMP`). The module carries
// it in two units, `ApisulLogProd` and `ApisulLog`, each with its own copy of the interface and
// of every message type; both register at load, the production unit first.

#include "services/nfe/ContractBinding.h"

namespace fiscal::services::apisul {

struct Unit {
    const char* name; // the unit that carries the copy
    const BindingTable& table;
};

const Unit& apisulLogProd();
const Unit& apisulLog();

void RegisterApisulLogProd();
void RegisterApisulLog();

} // namespace fiscal::services::apisul
