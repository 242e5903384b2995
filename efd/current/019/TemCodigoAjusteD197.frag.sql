-- The item or the entry category names the adjustment code.
     and coalesce(nullif(v.cod_ajuste_difal, ''), v.codigo_ajuste_dif_aliquota) is not null
