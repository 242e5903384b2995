-- MT annex VI: the period's other credits by sub-item.
select ' <ANEXOVI>' campo_00,
       tresk_fis.gia_xml(2, 'mesReferencia', to_char(cast(:data_inicial as date), 'MM')) campo_01,
       tresk_fis.gia_xml(2, 'codgEspecfOutrosCreditos', tresk_fis.gia_subitem(h.codigo_subitem)) campo_02,
       tresk_fis.gia_xml(2, 'valrEspecfOutrosCreditos', tresk_fis.gia_valor_xml(sum(i.valor))) campo_03,
       ' </ANEXOVI>' campo_04
  from tresk_fis.apuracao_icms_item i
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = i.id_apuracao_icms
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where a.codigo_empresa = :codigo_empresa
   and a.data_inicial = :data_inicial
   and a.data_final = :data_final
   and i.valor > 0
   and h.tipo = 'C'
   and h.estorno = 0
 group by tresk_fis.gia_subitem(h.codigo_subitem)
 order by 3
