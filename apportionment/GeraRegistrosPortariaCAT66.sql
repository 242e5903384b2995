select coalesce(e.gera_registro_c197_pcat66, 0) as gera_registro_c197_pcat66,
       coalesce(e.gera_registro_d197_pcat66, 0) as gera_registro_d197_pcat66
  from tresk_fis.empresa e
 where e.codigo_empresa = :codigo_empresa
