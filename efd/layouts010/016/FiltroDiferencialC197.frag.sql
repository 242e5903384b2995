-- Layout 016: the rate differential of the entry items with an adjustment code.
   and coalesce(nullif(e.cod_ajuste_difal, ''), c.codigo_ajuste_dif_aliquota) is not null
