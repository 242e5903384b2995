-- an entry's amounts summed over its item rows, PIS and COFINS rounded per row
               sum(coalesce(e.valor_frete, 0)) frete,
               sum(coalesce(e.despesas_acessorias, 0)) despesas,
               sum(coalesce(e.base_calculo_icms, 0)) base_icms,
               sum(coalesce(e.valor_icms, 0)) icms,
               sum(coalesce(e.base_calculo_icms_st, 0)) base_st,
               sum(coalesce(e.valor_icms_st, 0)) st,
               sum(coalesce(e.vlr_ipi_item, 0)) ipi,
               sum(round(coalesce(e.valor_pis, 0), 2)) pis,
               sum(round(coalesce(e.valor_cofins, 0), 2)) cofins
