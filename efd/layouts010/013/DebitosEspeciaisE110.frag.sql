         (select coalesce(sum(p.saldo_credor_transportar), 0) from periodo p) vl_sld_credor_transportar,
         -- FEEF debits and every FUNDERSUL line (U) are the special debits
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem in ('F', 'U') and i.estorno = 0 and (i.tipo = 'D' or i.origem = 'U')) deb_esp
