-- The operation, ICMS and ST values of an analytic line.
       replace(to_char(trunc(l.aliquota, 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(trunc(l.vl_opr, 2), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(l.vl_bc_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(l.vl_icms, 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(l.vl_bc_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(l.vl_icms_st, 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
