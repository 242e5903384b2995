-- The analytic columns of the items, per CST, CFOP and rate.
--#include AnaliticoIcms590
       replace(to_char(trunc(sum(coalesce(i.base_calculo_icms_st, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(sum(coalesce(i.valor_icms_st, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
--#include ReducaoIcms590
