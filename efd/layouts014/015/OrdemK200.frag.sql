 order by cod_item collate "C"
