-- The ICMS and ST amounts of C190's entry groups as stored.
               sum(e.base_calculo_icms) vl_bc_icms,
               sum(e.valor_icms) vl_icms,
               sum(e.base_calculo_icms_st) vl_bc_icms_st,
               sum(case when coalesce(e.base_calculo_icms_st, 0) <> 0 then e.valor_icms_st end) vl_icms_st,
--#include ReducaoBaseEntradasC190
