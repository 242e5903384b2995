         coalesce(v.valor_icms_outras_gia, 0) - coalesce(v.valor_ipi_outras_gia, 0) valor_icms_outras,
         v.valor_icms_st, v.valor_icms_st_substituido, v.valor_ipi_outras_gia
