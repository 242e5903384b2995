   where v.codigo_empresa in (select codigo_empresa from grupo)
     and v.data_saida_entrada between :DATA_INICIAL and :DATA_FINAL
     and v.cod_sit not in ('02', '03', '04', '05')
