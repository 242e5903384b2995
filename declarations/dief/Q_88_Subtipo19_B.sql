-- "Créditos do Imposto" of the period, as record 88-19 declares it.
select x.discriminacao "Discriminação", x.valor "Valor"
  from tresk_fis.v_apuracao_dief v
 cross join lateral (values
   (1, 'Por Entradas e/ou Aquisições', v.valor_imposto_icms_credito),
   (2, 'Estorno de Débitos', v.estornos_debito_icms),
   (3, 'Outros Crédito - Total', v.outros_credito_icms),
   (4, '  Crédito Presumido - Total', 0),
   (5, '    Incentivo Fiscal', 0),
   (6, '    Outros Créditos Presumidos', 0),
   (7, '  Crédito do Ativo Imobilizado', 0),
   (8, '  Crédito Cheque Moradia (Cheque)', 0),
   (9, 'Crédito Transferido por Cheque Moradia (NF)', 0),
   (10, '  Crédito Homologado por Antecipação na Saída', 0),
   (11, '  Crédito pelo Recolhimento do ICMS Antecipado Especial', 0),
   (12, '', 0),
   (13, '  Saldo Credor Recebido por Transf. entre Estabelecimentos do mesmo Grupo', 0),
   (14, '  Saldo Credor Recebido por Transferência de outros Estabelecimentos', 0),
   (15, '  Outros Créditos', v.outros_credito_icms_anexoiii),
   (16, 'Saldo Credor do Periodo Anterior', v.saldo_credor_icms),
   (17, 'TOTAL', v.total_credito_imposto_icms)) x(ordem, discriminacao, valor)
 where v.id_apuracao_icms = cast(:id_apuracao_icms as numeric)
 order by x.ordem
