 order by to_char(max(x.dia), 'ddmmyyyy') collate "C", x.codigo_material
