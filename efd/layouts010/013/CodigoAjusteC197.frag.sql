-- C197's adjustment code: the entry category's.
       substr(e.codigo_ajuste_dif_aliquota, 1, 10) cod_aj,
