-- The item's adjustment code, else the entry category's.
         substr(coalesce(nullif(v.cod_ajuste_difal, ''), v.codigo_ajuste_dif_aliquota), 1, 10) cod_aj,
