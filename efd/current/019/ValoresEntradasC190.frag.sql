-- The ICMS and ST amounts of C190's entry groups: the base without single-phase items.
               sum(case when coalesce(e.tributacao_monofasica, 0) <> 0 then 0 else e.base_calculo_icms end) vl_bc_icms,
               sum(e.valor_icms) vl_icms,
               sum(e.base_calculo_icms_st) vl_bc_icms_st,
               sum(case when coalesce(e.base_calculo_icms_st, 0) <> 0 then e.valor_icms_st end) vl_icms_st,
--#include ReducaoBaseEntradasC190
