  -- the EFD item types that block K reclassifies
  select t.id_tipo_item_efd
    from tresk_fis.tipo_item_efd t
   where t.codigo_tipo_efd in ('00', '01', '02', '03', '04', '05', '10')
