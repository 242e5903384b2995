       replace(to_char(round(f.qtde_ori, 3), 'FM9999999999999990.000'), '.', ',') qtd,
       f.codigo_material_ori,
       f.codigo_material_dest,
       f.tipo_material
