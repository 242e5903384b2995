-- Layout 016: entries with no adjustment code, neither the item's own nor the category's.
   and nullif(e.cod_ajuste_difal, '') is null
   and nullif(e.codigo_ajuste_dif_aliquota, '') is null
