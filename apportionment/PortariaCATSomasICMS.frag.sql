         sum(x.vlr_ipi_item) vlr_ipi_item, sum(x.base_calculo_icms) base_calculo_icms, sum(x.valor_icms) valor_icms,
         sum(x.base_calculo_icms_st) base_calculo_icms_st, sum(x.valor_icms_st) valor_icms_st,
