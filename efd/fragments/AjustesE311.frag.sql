       -- the adjustment lines of the rows of the state, summed per code and description
       i.codigo_ajuste cod_aj_apur,
       btrim(h.descricao) descr_compl_aj,
       replace(to_char(trunc(sum(coalesce(i.valor, 0)), 2), 'FM9999999999999990.00'), '.', ',') vl_aj_apur
  from tresk_fis.apuracao_difal d
  join tresk_fis.apuracao_difal_item i on i.id_apuracao_difal = d.id_apuracao_difal
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where d.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
   and d.uf = cast(:uf as text)
 group by i.codigo_ajuste, btrim(h.descricao)
 order by i.codigo_ajuste collate "C", btrim(h.descricao) collate "C"
