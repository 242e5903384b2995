  from tresk_fis.inventario_efd i
  left join tresk_ven.entidade e on e.id_entidade = i.cod_part
