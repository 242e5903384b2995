-- Records 5200 and 5400: the group's documents the EFD writes, void ones (02) left out.
    join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = v.id_modelo_documento_efd
   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.registro_efd in ('C100', 'D100', 'C500', 'D500')
     and v.cod_sit <> '02'
