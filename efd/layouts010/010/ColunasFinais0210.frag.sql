       c.codigo_unidade_medida "CODIGO_UNIDADE_MEDIDA"
