       sum(coalesce(v.valor_contabil, 0)) as valor_contabil,
       sum(coalesce(v.base_calculo_icms, 0)) as base_calculo_icms,
       sum(coalesce(v.valor_icms, 0)) as valor_icms,
       sum(coalesce(v.valor_icms_isentas, 0)) as valor_icms_isentas,
       sum(coalesce(v.valor_icms_outras, 0)) as valor_icms_outras,
       sum(coalesce(v.base_calculo_icms_st, 0)) as base_calculo_icms_st,
       sum(coalesce(v.valor_icms_st, 0)) as valor_icms_st,
       sum(coalesce(v.vlr_ipi_item, 0)) as vlr_ipi_item
