// Block C: the fiscal-printer (C400), utility-bill (C500) and electronic-coupon (C800, C860) families.
#include "efd/current/Run019.h"

namespace efd {

void blocoC400(Run019&) {}
void blocoC500(Run019&) {}
void blocoC800(Run019&) {}
void blocoC860(Run019&) {}

} // namespace efd
