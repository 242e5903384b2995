-- The item's own adjustment code counts too.
   and nullif(trim(v.cod_ajuste_difal), '') is null
