-- Who made a declaration's file of the period, and when; %1 names the declaration's columns.
update tresk_fis.apuracao_icms
   set usuario_geracao_%1 = :usuario, data_geracao_%1 = localtimestamp(0)
 where id_apuracao_icms = :id_apuracao_icms
