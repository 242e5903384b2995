-- C170: the quantity, value (with its freight) and taxes of an exit item.
               trunc(s.quantidade, 3) quantidade, s.unidade_medida,
               coalesce(s.total_item, 0) + coalesce(s.valor_frete, 0) valor_item,
               s.valor_desconto, s.ind_mov, s.cst_icms, s.cfop, s.base_calculo_icms, s.aliquota_icms, s.valor_icms,
               s.base_calculo_icms_st, s.aliquota_icms_st, s.valor_icms_st, s.cst_ipi, s.base_calculo_ipi,
               s.aliquota_ipi, s.vlr_ipi_item, s.cst_pis, s.base_calculo_pis, s.aliquota_pis, s.valor_pis,
               s.cst_cofins, s.base_calculo_cofins, s.aliquota_cofins, s.valor_cofins, s.cod_cta_item, s.codigo_material
