-- The company's latest period (main or partial): what a new period copies from.
select /*PRG# 8794*/
       a.atividade_preponderante, a.nome_contador, a.cpf_contador, a.crc_contador,
       coalesce(a.id_entidade_escritorio, 0) as id_entidade_escritorio,
       a.gera_registro_c197, a.saida_credito_registro_e110, a.saida_registro_e111,
       a.devolucao_saida_debito_e110, a.devolucao_saida_credito_e110, a.devolucao_saida_e111,
       coalesce(a.id_historico_icms, 0) as id_historico_icms, h.descricao as descricao_historico_icms,
       a.gera_bloco_1400
  from tresk_fis.apuracao_icms a
  left join tresk_fis.historico_icms h on h.id_historico_icms = a.id_historico_icms
 where a.codigo_empresa = :codigo_empresa
   and a.tipo = 'P'
 order by a.data_inicial desc, a.id_apuracao_icms desc
 limit 1
