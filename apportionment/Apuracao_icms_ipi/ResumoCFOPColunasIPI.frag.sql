  select v.cfop, coalesce(v.valor_contabil, 0) as valor_contabil, coalesce(v.base_calculo_ipi, 0) as base_calculo,
         coalesce(v.vlr_ipi_item, 0) as valor, coalesce(v.valor_ipi_isentas, 0) as valor_isentas,
         coalesce(v.valor_ipi_outras, 0) as valor_outras, 0 as valor_st, 0 as valor_ipi,
         0 as valor_difal
