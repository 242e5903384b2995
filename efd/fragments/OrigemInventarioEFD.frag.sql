  from tresk_fis.inventario_efd i
