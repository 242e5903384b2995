       replace(cast(round(i.valor_icms, 2) as text), '.', ',') vl_icms,
       replace(cast(round(i.base_calculo_icms_st, 2) as text), '.', ',') vl_bc_icms_st,
