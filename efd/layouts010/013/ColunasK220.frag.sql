       replace(to_char(round(f.qtde_ori, 3), 'FM9999999999999990.000'), '.', ',') qtde_ori,
       replace(to_char(round(f.qtde_dest, 3), 'FM9999999999999990.000'), '.', ',') qtde_dest,
       f.codigo_material_ori,
       f.codigo_material_dest,
       f.tipo_material,
       f.origem_dados
