-- Layout 016: the item's adjustment code, else the entry category's.
       substr(coalesce(nullif(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota), 1, 10) cod_aj,
