-- The adjustment lines of the differential row of the bound id, one line each.
select /*PRG# 8819*/ 'E311' reg,
       i.codigo_ajuste cod_aj_apur,
       btrim(h.descricao) descr_compl_aj,
       replace(to_char(trunc(coalesce(i.valor, 0), 2), 'FM9999999999999990.00'), '.', ',') vl_aj_apur
  from tresk_fis.apuracao_difal d
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = d.id_apuracao_icms
  join tresk_fis.apuracao_difal_item i on i.id_apuracao_difal = d.id_apuracao_difal
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where d.id_apuracao_difal = cast(:id_apuracao_difal as numeric)
 order by i.codigo_ajuste collate "C", h.id_historico_icms
