-- "Débito do Imposto" of the period, as record 88-18 declares it.
select x.discriminacao "Discriminação", x.valor "Valor"
  from tresk_fis.v_apuracao_dief v
 cross join lateral (values
   (1, 'Por Saídas e/ou Prestação', v.valor_imposto_icms_debito),
   (2, 'Outros Débitos - Total', v.outros_debitos_icms),
   (3, '  Saldo Credor Transferido entre Estabelecimento do mesmo Grupo', 0),
   (4, '  Saldo Credores Transferido para outro Estabelecimento', 0),
   (5, '', 0),
   (6, '  Outros Débitos', v.outros_debitos_icms),
   (7, 'Estornos de Créditos - Total', v.estornos_credito_icms),
   (8, '  Transferência de Crédito Cheque Moradia', 0),
   (9, '  Outros Estornos de Créditos', v.estornos_credito_icms),
   (10, '', v.total_debito_imposto_icms)) x(ordem, discriminacao, valor)
 where v.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
 order by x.ordem
