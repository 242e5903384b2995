-- "Apuração do Imposto" of the period, as record 88-20 declares it.
select x.discriminacao "Discriminação", x.valor "Valor"
  from tresk_fis.v_apuracao_dief v
 cross join lateral (values
   (1, 'Saldo Devedor', v.saldo_devedor_icms),
   (2, 'Deduções', v.deducao_icms),
   (3, '  Incentivo Fiscal a Projetos Culturais', 0),
   (4, '', 0),
   (5, '  Outras Deduções', 0),
   (6, 'Subtotal', coalesce(v.saldo_devedor_icms, 0) - coalesce(v.deducao_icms, 0)),
   (7, 'Lei 6.489/2002', 0),
   (8, 'ICMS a Recolher', v.imposto_recolher_icms),
   (9, 'Saldo Credor a Transferir', v.saldocr_trans_seguinte_icms)) x(ordem, discriminacao, valor)
 where v.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
 order by x.ordem
