         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem <> 'F' and i.tipo = 'D' and i.estorno = 0
             and i.pos3 in ('3', '4', '5') and i.pos4 in ('0', '3', '4', '5', '6', '7', '8')) vl_aj_debitos,
         (select coalesce(sum(i.valor), 0) from itens i
           where i.origem <> 'F' and i.tipo = 'D' and i.estorno = 0 and i.pos3 = '0' and i.pos4 = '0') vl_total_aj_debitos,
