       -- the ST apportionments of the period, one line per state
       s.uf,
       to_char(a.data_inicial, 'ddmmyyyy') dt_ini,
       to_char(a.data_final, 'ddmmyyyy') dt_fim,
       s.id_apuracao_icms_st
  from tresk_fis.apuracao_icms_st s
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = s.id_apuracao_icms
 where s.id_apuracao_icms = :id_apuracao_icms
