-- The partial periods of a main period, with their adjustment sums (their own lines only).
select a.id_apuracao_icms, a.codigo_empresa, a.tipo, a.data_inicial, a.data_final, a.ano, a.mes,
       a.uf, a.tipo_escrituracao, a.numero_recibo_anterior, a.valor_saida, a.valor_entrada,
       a.total_debito, a.total_credito, a.estorno_credito, a.estorno_debito,
       a.saldo_credor_periodo_anterior, a.saldo_devedor, a.deducao, a.imposto_recolher,
       a.saldo_credor_transportar, a.valor_saida_subst, a.valor_entrada_subst,
       a.id_tabela_obrigacao_icms, a.codigo_receita_efd, a.data_vencimento_recolher, a.nome_contador,
       a.cpf_contador, a.crc_contador, a.id_entidade_escritorio, a.atividade_preponderante,
       a.efd_clas_estab_ind, a.gera_bloco_1400, a.gera_bloco_k, a.bloco_k_completo,
       a.tipo_doc_bloco_k, a.utiliza_data_averbacao_1100, a.considera_nota_cancelada_1100,
       a.gera_registro_c197, a.saida_credito_registro_e110, a.saida_registro_e111,
       a.devolucao_saida_credito_e110, a.devolucao_saida_debito_e110, a.devolucao_saida_e111,
       a.id_historico_icms, a.codigo_conta_contabil, a.usuario_apuracao, a.data_apuracao,
       a.usuario_fechamento, a.data_fechamento, a.usuario_geracao_efd, a.data_geracao_efd,
       a.usuario_geracao_sintegra, a.data_geracao_sintegra, a.usuario_geracao_gia,
       a.data_geracao_gia, a.usuario_geracao_dma, a.data_geracao_dma, a.usuario_geracao_dime,
       a.data_geracao_dime, a.usuario_geracao_pgvat, a.data_geracao_pgvat, a.usuario_geracao_dief,
       a.data_geracao_dief, a.tipo_declaracao_dief, a.tipo_tributacao_imposto_dief,
       a.tipo_contribuinte_dief, a.forma_tributacao_imposto_dief, a.troca_municipio_dief,
       a.nome_contador_dief, a.cpf_contador_dief, a.crc_contador_dief, a.email_contador_dief,
       a.telefone_contador_dief, a.uf_contador_dief,
       r.id_apuracao_icms_principal,
       coalesce(nullif(btrim(a.uf), ''), ' <Todos>') as estado,
       d.valor_outros_debitos,
       d.valor_outros_creditos,
       case a.tipo when 'P' then 'Operações Próprias' when 'S' then 'Substituição Tributária' end as desc_tipo,
       a.valor_entrada + d.valor_outros_creditos + a.estorno_debito as subtotal_credito
  from tresk_fis.relacionamento_apuracao_icms r
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = r.id_apuracao_icms_parcial
  join tresk_fis.empresa e on e.codigo_empresa = a.codigo_empresa
  left join lateral (select sum(case when h.tipo = 'D' and h.estorno = 0 then i.valor end) as valor_outros_debitos,
                            sum(case when h.tipo = 'C' and h.estorno = 0 then i.valor end) as valor_outros_creditos
                       from tresk_fis.apuracao_icms_item i
                       join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
                      where i.id_apuracao_icms = a.id_apuracao_icms) d on true
 where r.id_apuracao_icms_principal = :id_apuracao_icms_principal
 order by a.codigo_empresa, a.ano, a.mes
