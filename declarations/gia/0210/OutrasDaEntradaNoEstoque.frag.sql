         coalesce(v.valor_icms_outras, 0)
         + case when v.data_saida_entrada < :data_inicial then coalesce(v.valor_ipi_outras, 0)
                else coalesce(v.valor_ipi_outras_gia, 0) end outras
