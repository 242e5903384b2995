 order by i.cod_item collate "C", i.ind_prop, i.cod_part
