-- The amounts of C190's exit groups as stored, single-phase rows too (s: the exit rows).
               sum(s.valor_contabil),
               sum(s.base_calculo_icms),
               sum(s.valor_icms),
               sum(s.base_calculo_icms_st),
               sum(case when coalesce(s.base_calculo_icms_st, 0) <> 0 then s.valor_icms_st else 0 end),
               sum(s.valor_reducao_base_calculo),
               sum(case when coalesce(s.aliquota_ipi, 0) <> 0 then s.vlr_ipi_item end)
