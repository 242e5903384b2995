       sum(case when d.cst in ('040', '090') then 0 else coalesce(d.bc, 0) end) vl_bc_icms,
