 group by l.cod_item, substr(l.descricao, 1, 200), trim(l.unid)
