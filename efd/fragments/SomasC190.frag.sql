-- C190: the sums of a group of item rows (v).
               sum(coalesce(v.valor_contabil, 0)) vl_opr,
               sum(coalesce(v.base_calculo_icms, 0)) vl_bc_icms,
               sum(coalesce(v.valor_icms, 0)) vl_icms,
               sum(coalesce(v.base_calculo_icms_st, 0)) vl_bc_icms_st,
               sum(case when coalesce(v.base_calculo_icms_st, 0) <> 0 then v.valor_icms_st end) vl_icms_st,
               sum(v.valor_reducao_base_calculo) vl_red_bc,
               sum(case when coalesce(v.aliquota_ipi, 0) <> 0 then v.vlr_ipi_item end) vl_ipi
