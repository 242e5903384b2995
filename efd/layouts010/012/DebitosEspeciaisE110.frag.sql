         (select coalesce(sum(p.saldo_credor_transportar), 0) from periodo p) vl_sld_credor_transportar,
         -- FEEF debit lines alone are the special debits
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem = 'F' and i.tipo = 'D' and i.estorno = 0) deb_esp
