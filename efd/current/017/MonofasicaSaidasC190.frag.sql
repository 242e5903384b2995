        select s.cst_icms, s.cfop, s.aliquota_icms, 0,
