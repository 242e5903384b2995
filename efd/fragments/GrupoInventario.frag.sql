 group by l.cod_item, l.descricao, trim(l.unid)
