-- MS record 51 of the 02.10 variant: only adjustment items of GIA histories.
select '51' gia_tiponumero,
       tresk_fis.gia_numero(cast(left(h.codigo_subitem::text, 2) as numeric), 2) credito_codigo,
       tresk_fis.gia_valor(sum(case when h.tipo = 'C' and h.estorno = 0 then i.valor end)) valor
  from tresk_fis.apuracao_icms_item i
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = i.id_apuracao_icms
  join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
 where a.codigo_empresa = :codigo_empresa
   and a.data_inicial = :data_inicial
   and a.data_final = :data_final
   and a.tipo = 'P'
   and i.valor > 0
   and h.efd_gia = 1
   and h.dief = 0
 group by 2
 order by 2
