         (select coalesce(sum(p.estorno_credito), 0) from periodo p) vl_estornos_cred,
         (select coalesce(sum(p.valor_entrada), 0) from periodo p) vl_tot_creditos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.tipo = 'C' and i.estorno = 0) vl_total_aj_creditos,
