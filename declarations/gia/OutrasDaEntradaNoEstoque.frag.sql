         coalesce(v.valor_icms_outras, 0) + coalesce(v.valor_ipi_outras, 0) outras
