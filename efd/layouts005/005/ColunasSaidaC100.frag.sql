                       s.ind_pgto,
                       case when sum(coalesce(s.valor_desconto, 0)) > 0 then sum(coalesce(s.total_item, 0))
                            else s.valor_total end,
                       s.identificador_frete,
