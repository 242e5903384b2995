-- C190: what an entry item adds to its group.
                       e.cst_icms, e.cfop, e.aliquota_icms, e.valor_contabil, e.base_calculo_icms, e.valor_icms,
                       e.base_calculo_icms_st, e.valor_icms_st, e.valor_reducao_base_calculo, e.aliquota_ipi,
                       e.vlr_ipi_item
