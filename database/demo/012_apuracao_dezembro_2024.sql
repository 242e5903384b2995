-- December 2024, closed, for each company the apportionment lists (1 for the group of 1 and 2,
-- 3 and 4): the previous period of the demo's first months. A new period copies its accountant,
-- activity and E110/E111/C197 options from it, its credit carried forward is the new period's
-- opening balance, and periods close in date order after it. December has no documents, so
-- only the opening balances move: they are carried forward unchanged.
-- Safe to apply again: rows already there are left as they are.

insert into tresk_fis.apuracao_icms (
  id_apuracao_icms, codigo_empresa, tipo, data_inicial, data_final, ano, mes, tipo_escrituracao,
  valor_saida, valor_entrada, total_debito, total_credito, estorno_credito, estorno_debito,
  saldo_credor_periodo_anterior, saldo_devedor, deducao, imposto_recolher, saldo_credor_transportar,
  valor_saida_subst, valor_entrada_subst,
  nome_contador, cpf_contador, crc_contador, atividade_preponderante,
  gera_bloco_1400, gera_bloco_k, bloco_k_completo, tipo_doc_bloco_k, utiliza_data_averbacao_1100,
  considera_nota_cancelada_1100, gera_registro_c197, saida_credito_registro_e110,
  saida_registro_e111, devolucao_saida_credito_e110, devolucao_saida_debito_e110,
  devolucao_saida_e111, id_historico_icms,
  usuario_apuracao, data_apuracao, usuario_fechamento, data_fechamento)
values
  (1, 1, 'P', date '2024-12-01', date '2024-12-31', 2024, 12, 0,
   0, 0, 0, 1250.00, 0, 0, 1250.00, 0, 0, 0, 1250.00, 0, 0,
   'MARCOS VINICIUS DE ALMEIDA', '38461729013', '1MS012345/O-8', 0,
   1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 2,
   'FISCAL', timestamp '2025-01-08 16:40:00', 'FISCAL', timestamp '2025-01-10 09:15:00'),
  (2, 3, 'P', date '2024-12-01', date '2024-12-31', 2024, 12, 0,
   0, 0, 0, 320.40, 0, 0, 320.40, 0, 0, 0, 320.40, 0, 0,
   'MARCOS VINICIUS DE ALMEIDA', '38461729013', '1MS012345/O-8', 2,
   1, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 2,
   'FISCAL', timestamp '2025-01-08 17:05:00', 'FISCAL', timestamp '2025-01-10 09:20:00'),
  (3, 4, 'P', date '2024-12-01', date '2024-12-31', 2024, 12, 0,
   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   'PATRICIA HELENA DOS SANTOS', '71520394888', '1SP234567/O-3', 2,
   0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 40,
   'FISCAL', timestamp '2025-01-09 10:30:00', 'FISCAL', timestamp '2025-01-10 11:00:00')
on conflict (id_apuracao_icms) do nothing;

-- Their IPI rows (same ids), stamped as the closing stamps them.
insert into tresk_fis.apuracao_ipi (
  id_apuracao_ipi, codigo_empresa, ano, mes, data_inicial, data_final,
  valor_saida, valor_entrada, total_debito, total_credito, estorno_credito, estorno_debito,
  saldo_credor_periodo_anterior, saldo_devedor, deducao, imposto_recolher, saldo_credor_transportar,
  tipo_escrituracao, atividade_preponderante, nome_contador, cpf_contador, crc_contador,
  usuario_apuracao, data_apuracao, usuario_fechamento, data_fechamento)
select a.id_apuracao_icms, a.codigo_empresa, a.ano, a.mes, a.data_inicial, a.data_final,
       0, 0, 0, ipi.saldo, 0, 0, ipi.saldo, 0, 0, 0, ipi.saldo,
       a.tipo_escrituracao, a.atividade_preponderante, a.nome_contador, a.cpf_contador,
       a.crc_contador, a.usuario_apuracao, a.data_apuracao::date, a.usuario_fechamento,
       a.data_fechamento
  from tresk_fis.apuracao_icms a
  join (values (1, 86.90), (2, 0.00), (3, 0.00)) as ipi (id, saldo) on ipi.id = a.id_apuracao_icms
on conflict (id_apuracao_ipi) do nothing;

-- The windows draw the next ids from the sequence: move it past the ids used here.
do $$
declare
  v_max numeric := (select max(id_apuracao_icms) from tresk_fis.apuracao_icms);
begin
  if v_max is not null
     and v_max >= (select case when is_called then last_value + 1 else last_value end
                     from tresk_fis.sq_apuracao_icms) then
    perform setval('tresk_fis.sq_apuracao_icms', v_max::bigint);
  end if;
end
$$;
