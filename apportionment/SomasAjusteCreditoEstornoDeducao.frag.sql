         coalesce(sum(case when h.tipo = 'C' and h.estorno = 1 then i.valor end), 0) as estornos_credito,
         coalesce(sum(case when h.tipo = 'C' and h.estorno = 0 then i.valor end), 0) as outros_credito,
         coalesce(sum(case when h.tipo = 'D' and h.estorno = 1 then i.valor end), 0) as estornos_debito,
         coalesce(sum(case when h.tipo = 'E' and h.estorno = 0 then i.valor end), 0) as deducao
