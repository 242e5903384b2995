-- C190: the amounts of an entry item row after its value, up to its IPI.
                       e.base_calculo_icms_st, e.valor_icms_st, e.valor_reducao_base_calculo, e.aliquota_ipi,
                       e.vlr_ipi_item
