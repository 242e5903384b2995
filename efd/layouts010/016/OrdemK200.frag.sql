 -- own stock first
 order by i.cod_item collate "C", i.ind_est
