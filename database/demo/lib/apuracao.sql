-- Period builder of the demo (session-local): an own-operations period of one month with zero
-- totals (the closing script computes them), its accountant, activity, E110/E111/C197 options
-- and the payment data of the own ICMS. A period already there is left as it is.

create procedure pg_temp.periodo(p_id numeric, p_empresa numeric, p_inicio date,
                                 p_contador_nome text, p_contador_cpf text, p_contador_crc text,
                                 p_atividade int, p_bloco_1400 int, p_bloco_k int, p_id_historico_icms numeric,
                                 p_receita text, p_vencimento date,
                                 p_escritorio numeric default null, p_conta_contabil numeric default null)
  language sql as $$
insert into tresk_fis.apuracao_icms (
  id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, ano, mes, tipo_escrituracao,
  valor_saida, valor_entrada, total_debito, total_credito, estorno_credito, estorno_debito,
  saldo_credor_periodo_anterior, saldo_devedor, deducao, imposto_recolher, saldo_credor_transportar,
  valor_saida_subst, valor_entrada_subst,
  nome_contador, cpf_contador, crc_contador, atividade_preponderante, id_entidade_escritorio,
  gera_bloco_1400, gera_bloco_k, bloco_k_completo, tipo_doc_bloco_k, utiliza_data_averbacao_1100,
  considera_nota_cancelada_1100, gera_registro_c197, saida_credito_registro_e110,
  saida_registro_e111, devolucao_saida_credito_e110, devolucao_saida_debito_e110,
  devolucao_saida_e111, id_historico_icms, codigo_conta_contabil,
  id_tabela_obrigacao_icms, codigo_receita_efd, data_vencimento_recolher)
values (p_id, p_empresa, 'P', p_inicio, (p_inicio + interval '1 month - 1 day')::date,
        extract(year from p_inicio), extract(month from p_inicio), 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        p_contador_nome, p_contador_cpf, p_contador_crc, p_atividade, p_escritorio,
        p_bloco_1400, p_bloco_k, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, p_id_historico_icms, p_conta_contabil,
        1000, p_receita, p_vencimento)
on conflict (id_apuracao_icms) do nothing
$$;
