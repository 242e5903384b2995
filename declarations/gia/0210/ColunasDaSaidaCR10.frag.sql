         v.valor_icms_outras, v.valor_icms_st, 0::numeric imp_ret_substituido, v.vlr_ipi_item outros_impostos
