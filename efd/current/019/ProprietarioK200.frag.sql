       ind_est::text ind_est,
       cod_part,
       id_entidade,
