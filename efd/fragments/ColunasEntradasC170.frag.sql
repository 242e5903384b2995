-- C170: the quantity, value and taxes of an entry item, up to its COFINS.
               trunc(e.quantidade, 3), e.unidade_medida,
               e.total_item,
               e.valor_desconto, e.ind_mov, e.cst_icms, e.cfop, e.base_calculo_icms, e.aliquota_icms, e.valor_icms,
               e.base_calculo_icms_st, e.aliquota_icms_st, e.valor_icms_st, e.cst_ipi, e.base_calculo_ipi,
               e.aliquota_ipi, e.vlr_ipi_item, e.cst_pis, coalesce(e.base_calculo_pis, 0), e.aliquota_pis,
               coalesce(e.valor_pis, 0), e.cst_cofins, coalesce(e.base_calculo_cofins, 0), e.aliquota_cofins,
