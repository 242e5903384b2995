-- C190: the group's codes and rate and its sums as the line writes them (each cut or rounded to
-- 2 decimals, a scale its text keeps).
       tresk.zeros_a_esquerda(g.cst_icms, 3) cst_icms,
       tresk.zeros_a_esquerda(trunc(g.cfop), 4) cfop,
       replace(cast(trunc(coalesce(g.aliquota_icms, 0), 2) as text), '.', ',') aliq_icms,
       replace(cast(round(g.vl_opr, 2) as text), '.', ',') vl_opr,
       replace(cast(trunc(g.vl_bc_icms, 2) as text), '.', ',') vl_bc_icms,
       replace(cast(trunc(g.vl_icms, 2) as text), '.', ',') vl_icms,
       replace(cast(trunc(g.vl_bc_icms_st, 2) as text), '.', ',') vl_bc_icms_st,
       replace(cast(trunc(coalesce(g.vl_icms_st, 0), 2) as text), '.', ',') vl_icms_st,
       replace(cast(round(coalesce(g.vl_red_bc, 0), 2) as text), '.', ',') vl_red_bc,
       replace(cast(trunc(coalesce(g.vl_ipi, 0), 2) as text), '.', ',') vl_ipi,
       ' ' cod_obs,
