       i.codigo_ajuste cod_aj_apur,
