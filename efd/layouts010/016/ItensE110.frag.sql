  select i.valor, coalesce(i.origem, 'M') origem, h.tipo, h.estorno,
         substr(i.codigo_ajuste, 3, 1) pos3, substr(i.codigo_ajuste, 4, 1) pos4
