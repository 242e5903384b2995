    -- the returned materials not for direct use, of the EFD item types of stock, with their main product
    join tresk_mat.material m on m.codigo_material = ie.codigo_material
    join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
    left join tresk_ven.produto pm on pm.codigo_material = m.codigo_material and coalesce(pm.principal, 1) = 1
   where coalesce(ie.aplicacao_direta, 0) = 0
     and t.codigo_tipo_efd in ('00', '01', '02', '03', '04', '05', '10')
   group by m.codigo_material, m.tipo_material, pm.codigo_produto, pm.codigo_unidade_medida, m.codigo_unidade_medida
