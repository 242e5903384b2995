               sum(e.base_calculo_icms) vl_bc_icms,
