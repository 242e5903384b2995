-- The first amounts of a C100 document, summed over its items.
                       sum(coalesce(v.valor_desconto, 0)) desconto,
                       sum(coalesce(v.total_item, 0)) total_itens,
                       sum(coalesce(v.valor_frete, 0)) frete,
                       sum(coalesce(v.despesas_acessorias, 0)) despesas,
                       sum(case when v.tributacao_monofasica <> 0 then 0 else coalesce(v.base_calculo_icms, 0) end) base_icms,
