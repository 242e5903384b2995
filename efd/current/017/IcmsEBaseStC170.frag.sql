       replace(to_char(round(i.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(round(i.base_calculo_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
