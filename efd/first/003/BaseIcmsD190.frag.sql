       sum(coalesce(d.bc, 0)) vl_bc_icms,
