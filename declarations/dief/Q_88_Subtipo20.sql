-- Record 88-20, the apportionment.
select '88' registro, '20' subtipo,
       tresk_fis.dief_n14(v.saldo_devedor_icms) saldo_devedor,
       tresk_fis.dief_n14(v.deducao_icms) deducoes,
       '00000000000000' incentivo_fiscal,
       '00000000000000' outras_deducoes,
       '00000000000000' reservado,
       tresk_fis.dief_n14(coalesce(v.saldo_devedor_icms, 0) - coalesce(v.deducao_icms, 0)) subtotal,
       '00000000000000' lei_6489,
       tresk_fis.dief_n14(v.imposto_recolher_icms) imposto_recolher,
       tresk_fis.dief_n14(v.saldocr_trans_seguinte_icms) saldo_credor_transferir
  from tresk_fis.v_apuracao_dief v
 where v.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
