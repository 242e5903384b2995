         + coalesce(v.valor_icms_isentas, 0)
         + (coalesce(v.valor_icms_outras_gia, 0) - coalesce(v.valor_ipi_outras_gia, 0)) <> 0
