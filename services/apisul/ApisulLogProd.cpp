#include "services/apisul/ApisulBinding.h"

namespace fiscal::services::apisul::prod {
#include "ApisulContracts.inc"
} // namespace fiscal::services::apisul::prod

namespace fiscal::services::apisul {

const Unit& apisulLogProd()
{
    static const Unit unit{"ApisulLogProd", prod::table};
    return unit;
}

} // namespace fiscal::services::apisul
