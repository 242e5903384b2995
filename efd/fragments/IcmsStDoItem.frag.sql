-- The item's own ICMS and its substitution ICMS, base, rate and value
       replace(to_char(trunc(i.base_calculo_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(i.aliquota_icms, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(i.valor_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(i.base_calculo_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(i.aliquota_icms_st, 2), 'FM9999999999999990.00'), '.', ',') aliq_st,
       replace(to_char(trunc(i.valor_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
