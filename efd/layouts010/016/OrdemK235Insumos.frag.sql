 order by to_char(greatest(max(x.dia), cast(:data_inicial as date)), 'ddmmyyyy') collate "C", x.codigo_material
