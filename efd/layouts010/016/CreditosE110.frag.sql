         -- layout 016: the credit adjustments by the position of their codes, with the rate differential
         (select coalesce(sum(coalesce(p.estorno_credito, 0)), 0) from periodo p) vl_estornos_cred,
         (select coalesce(sum(p.valor_entrada), 0) from periodo p) vl_tot_creditos,
         (select coalesce(sum(d.valor), 0) from difal d, periodo p where p.gera_c197 = 1 and p.cons_c197 = 'O')
         + (select coalesce(sum(d.valor), 0) from difal d, periodo p where p.gera_d197 = 1 and p.cons_d197 = 'O')
         + (select coalesce(sum(i.valor), 0) from itens i
             where i.tipo = 'C' and i.estorno = 0
               and i.pos3 in ('0', '1', '2') and i.pos4 in ('0', '3', '4', '5', '6', '7', '8'))
         -- the exits' presumed credit that C197 carries moves from the other credits to the documents'
         + (select coalesce(sum(c.carregado), 0) from presumido c) vl_aj_creditos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.tipo = 'C' and i.estorno = 0 and i.pos3 = '0' and i.pos4 = '2')
         - (select coalesce(sum(c.carregado), 0) from presumido c) vl_total_aj_creditos,
