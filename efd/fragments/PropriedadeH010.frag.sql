       cast(i.ind_prop as text) "IND_PROP",
       coalesce(cast(i.cod_part as text), ' ') "COD_PART",
