                        sum(case when h.estorno = 1 and h.tipo = 'C' then i.valor end) as estornos_credito,
                        sum(case when h.estorno = 1 and h.tipo = 'D' then i.valor end) as estornos_debito,
                        sum(case when h.estorno = 0 and h.tipo = 'C' then i.valor end) as outros_credito,
                        sum(case when h.estorno = 0 and h.tipo = 'E' then i.valor end) as deducao
