       -- one line per item, its owner and participant the smallest of its warehouses'
       min(ind_est)::text ind_est,
       min(cod_part) cod_part,
       min(id_entidade) id_entidade,
