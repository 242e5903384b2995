-- The entry category names the adjustment code.
     and nullif(trim(v.codigo_ajuste_dif_aliquota), '') is not null
