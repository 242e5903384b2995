       c.codigo_unidade_medida "CODIGO_UNIDADE_MEDIDA",
       c.tipo_material "TIPO_MATERIAL"
