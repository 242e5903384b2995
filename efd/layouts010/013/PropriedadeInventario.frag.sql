         cast(null as numeric) vl_item,
         coalesce(a.terceiros, 0) ind_prop, a.id_entidade_relacionada cod_part
