         coalesce(v.valor_icms_outras, 0) - coalesce(v.valor_ipi_outras_gia, 0) valor_icms_outras,
