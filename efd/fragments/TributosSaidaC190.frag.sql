-- C190: the amounts of an exit item row after its value, up to its IPI.
                       s.base_calculo_icms_st, s.valor_icms_st, s.valor_reducao_base_calculo, s.aliquota_ipi,
                       s.vlr_ipi_item
