       replace(to_char(round(case when i.monofasica <> 0 then 0 else i.base_calculo_icms end, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
