-- C190: what an exit item adds to its group.
                       s.cst_icms, s.cfop, s.aliquota_icms, s.valor_contabil, s.base_calculo_icms, s.valor_icms,
                       s.base_calculo_icms_st, s.valor_icms_st, s.valor_reducao_base_calculo, s.aliquota_ipi,
                       s.vlr_ipi_item
