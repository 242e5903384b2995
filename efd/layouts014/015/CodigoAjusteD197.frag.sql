-- The entry category's adjustment code.
         substr(v.codigo_ajuste_dif_aliquota, 1, 10) cod_aj,
