 group by cod_item, ind_est, cod_part, id_entidade, codigo_material, codigo_unidade_medida, tipo_material
