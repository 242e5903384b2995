         -- FEEF lines (F) leave the ordinary debit adjustments
         (select coalesce(sum(i.valor), 0) from itens i
           where i.tipo = 'D' and i.estorno = 0 and i.origem <> 'F') vl_total_aj_debitos,
