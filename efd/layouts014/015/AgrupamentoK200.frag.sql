 group by cod_item, codigo_produto, ind_est, cod_part, id_entidade, codigo_material, codigo_unidade_medida, tipo_material
