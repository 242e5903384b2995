-- Record 88-19, tax credits.
select '88' registro, '19' subtipo,
       tresk_fis.dief_n14(v.valor_imposto_icms_credito) credito_entradas,
       tresk_fis.dief_n14(v.estornos_debito_icms) estornos_debito,
       tresk_fis.dief_n14(v.outros_credito_icms_anexoiii) outros_creditos_total,
       repeat('00000000000000', 11) creditos_zerados,
       tresk_fis.dief_n14(v.outros_credito_icms_anexoiii) outros_creditos,
       tresk_fis.dief_n14(v.saldo_credor_icms) saldo_credor_anterior,
       tresk_fis.dief_n14(v.total_credito_imposto_icms) total_credito
  from tresk_fis.v_apuracao_dief v
 where v.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
