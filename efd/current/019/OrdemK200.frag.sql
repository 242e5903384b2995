 order by cod_item collate "C", ind_est
