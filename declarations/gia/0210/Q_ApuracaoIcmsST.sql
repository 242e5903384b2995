-- MS record 03 of the 02.10 variant: under the condition of its record 02.
select '03' gia_tiponumero,
       repeat('000000000000000', 9) valores
 where exists (select 1
                 from tresk_fis.apuracao_icms_item i
                 join tresk_fis.apuracao_icms a on a.id_apuracao_icms = i.id_apuracao_icms
                 join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
                where a.codigo_empresa = :codigo_empresa
                  and a.data_inicial = :data_inicial
                  and a.data_final = :data_final
                  and a.tipo = 'P'
                  and i.valor > 0
   and h.efd_gia = 1
   and h.dief = 0)
