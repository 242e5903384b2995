-- Entries whose category has no adjustment code.
   and nullif(e.codigo_ajuste_dif_aliquota, '') is null
