         (select coalesce(sum(i.valor), 0) from itens i
           where i.tipo = 'D' and i.estorno = 0) vl_total_aj_debitos,
