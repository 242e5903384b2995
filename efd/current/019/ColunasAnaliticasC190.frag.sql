-- Amounts without any value are written 0,00 (the official layout takes none of them empty).
select 'C190' reg,
       trim(to_char(g.cst_icms, '000')) cst_icms,
       trim(to_char(trunc(g.cfop), '0000')) cfop,
       replace(to_char(trunc(coalesce(g.aliquota_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') aliq_icms,
       replace(to_char(round(coalesce(g.vl_opr, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_opr,
       replace(to_char(trunc(coalesce(g.vl_bc_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms,
       replace(to_char(trunc(coalesce(g.vl_icms, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms,
       replace(to_char(trunc(coalesce(g.vl_bc_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_bc_icms_st,
       replace(to_char(trunc(coalesce(g.vl_icms_st, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_icms_st,
       replace(to_char(round(coalesce(g.vl_red_bc, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_red_bc,
       replace(to_char(trunc(coalesce(g.vl_ipi, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_ipi,
       ' ' cod_obs,
       -- not written: the group, for its C191 line
       g.cst_icms grupo_cst_icms,
       g.cfop grupo_cfop,
       g.aliquota_icms grupo_aliquota_icms,
       g.monofasica grupo_monofasica
