 group by cod_item, codigo_produto, codigo_material, codigo_unidade_medida, tipo_material
