-- The columns of C170's entry items, from their quantity on, and their source.
               trunc(e.quantidade, 3), e.unidade_medida,
               e.total_item,
               e.valor_desconto, e.ind_mov, e.cst_icms, e.cfop, e.base_calculo_icms, e.aliquota_icms, e.valor_icms,
               e.base_calculo_icms_st, e.aliquota_icms_st, e.valor_icms_st, e.cst_ipi, e.base_calculo_ipi,
               e.aliquota_ipi, e.vlr_ipi_item, e.cst_pis, coalesce(e.base_calculo_pis, 0), e.aliquota_pis,
               coalesce(e.valor_pis, 0), e.cst_cofins, coalesce(e.base_calculo_cofins, 0), e.aliquota_cofins,
               coalesce(e.valor_cofins, 0), e.cod_cta_item,
               coalesce(e.registro_c100_monofasica, 0), e.codigo_material
          from pg_temp.efd_nota_entrada e
