-- The columns of C197: each adjustment code and item once, its amounts summed.
       substr(u.cod_aj, 1, 10) cod_aj,
       max(u.descr) descr_compl_aj,
       u.cod_item,
       replace(to_char(sum(u.bc), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(sum(u.aliq), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(sum(u.icms), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(sum(u.outros), 'FM9999999999999990.00'), '.', ',') vl_outros
