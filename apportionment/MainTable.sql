-- The periods of one company, newest first: the main periods only (a partial period is the
-- partial side of a link). The generated files are never loaded here.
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
       ent.nome,
       tob.codigo_obrigacao, tob.descricao as descricao_obrigacao_icms,
       his.descricao as descricao_historico_icms,
       -- the profile the period's EFD file declares: always B in layout 002, else the company's
       case when substr(pkg_apuracao_icms.buscaversaoefdfiscal(a.data_inicial), 1, 3) = '002' then 'B'
            else coalesce(nullif(btrim(emp.perfil_efd), ''), 'B') end as perfil_efd,
       emp.gera_bloco_1010_efd_fiscal,
       case when emp.gera_bloco_1010_efd_fiscal = 1 then 'Sim' else 'Não' end as gera_bloco_1010,
       coalesce(emp.gera_registro_c197_pcat66, 0) as gera_registro_c197_pcat66,
       coalesce(emp.gera_registro_d197_pcat66, 0) as gera_registro_d197_pcat66,
       substr(pkg_apuracao_icms.buscaversaoefdfiscal(a.data_inicial), 1, 3) as versao_efd,
       substr(pkg_apuracao_icms.buscaversaopgvat(a.data_inicial), 1, 3) as versao_pgvat,
       substr(pkg_apuracao_icms.buscaversaodief(date_trunc('day', a.data_inicial::timestamp)), 1, 8) as versao_dief
  from tresk_fis.apuracao_icms a
  join tresk_fis.empresa emp on emp.codigo_empresa = a.codigo_empresa
  left join tresk_ven.entidade ent on ent.codigo_entidade = a.id_entidade_escritorio
  left join tresk_fis.tabela_obrigacao_icms tob on tob.id_tabela_obrigacao_icms = a.id_tabela_obrigacao_icms
  left join tresk_fis.historico_icms his on his.id_historico_icms = a.id_historico_icms
 where a.codigo_empresa = :codigo_empresa
   and a.tipo = 'P'
   and not exists (select 1
                     from tresk_fis.relacionamento_apuracao_icms r
                    where r.id_apuracao_icms_parcial = a.id_apuracao_icms)
 order by a.data_inicial desc
