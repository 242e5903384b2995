-- The apportionment lines of the period with their history
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  join tresk_fis.apuracao_icms_item i on i.id_apuracao_icms = a.id_apuracao_icms
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 cross join lateral (select coalesce(i.origem, 'M') origem) o
