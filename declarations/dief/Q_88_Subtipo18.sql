-- Record 88-18, tax debits.
select '88' registro, '18' subtipo,
       tresk_fis.dief_n14(sum(v.valor_imposto_icms_debito) over ()) debito_saidas,
       tresk_fis.dief_n14(v.outros_debitos_icms) outros_debitos_total,
       '00000000000000' saldo_transferido_grupo,
       '00000000000000' saldo_transferido_outros,
       tresk_fis.dief_n14(sum(v.outros_debitos_icms) over ()) outros_debitos,
       tresk_fis.dief_n14(sum(v.estornos_credito_icms) over ()) estornos_credito_total,
       '00000000000000' cheque_moradia,
       tresk_fis.dief_n14(sum(v.estornos_credito_icms) over ()) outros_estornos_credito,
       '00000000000000' reservado,
       tresk_fis.dief_n14(sum(v.total_debito_imposto_icms) over ()) total_debito
  from tresk_fis.v_apuracao_dief v
 where v.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
