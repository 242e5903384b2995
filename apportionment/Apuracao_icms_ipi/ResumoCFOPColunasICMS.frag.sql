  select v.cfop, coalesce(v.valor_contabil, 0) as valor_contabil, coalesce(v.base_calculo_icms, 0) as base_calculo,
         coalesce(v.valor_icms, 0) as valor, coalesce(v.valor_icms_isentas, 0) as valor_isentas,
         coalesce(v.valor_icms_outras, 0) as valor_outras, coalesce(v.valor_icms_st, 0) as valor_st, coalesce(v.vlr_ipi_item, 0) as valor_ipi,
         coalesce(v.valor_icms_inter_uf_destino, 0) + coalesce(v.valor_icms_inter_uf_rem, 0) as valor_difal
