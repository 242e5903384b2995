               sum(case when coalesce(e.tributacao_monofasica, 0) <> 0 then 0 else e.base_calculo_icms end) vl_bc_icms,
