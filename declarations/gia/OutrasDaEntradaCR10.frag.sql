         + coalesce(v.valor_icms_isentas, 0) + coalesce(v.valor_icms_outras, 0) <> 0
