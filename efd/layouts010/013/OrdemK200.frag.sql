 order by i.cod_item collate "C"
