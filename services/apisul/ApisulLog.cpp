#include "services/apisul/ApisulBinding.h"

namespace fiscal::services::apisul::log {
#include "ApisulContracts.inc"
} // namespace fiscal::services::apisul::log

namespace fiscal::services::apisul {

const Unit& apisulLog()
{
    static const Unit unit{"ApisulLog", log::table};
    return unit;
}

} // namespace fiscal::services::apisul
