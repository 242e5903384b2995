       replace(cast(round(i.base_calculo_icms, 2) as text), '.', ',') vl_bc_icms,
