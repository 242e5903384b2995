-- Layout 017 writes every branch's rows as they come; only identical lines merge.
       u.cod_aj,
       u.descr descr_compl_aj,
       u.cod_item,
       replace(to_char(u.bc, 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(u.aliq, 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(u.icms, 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(u.outros, 'FM9999999999999990.00'), '.', ',') vl_outros
