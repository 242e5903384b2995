-- Package pkg_apuracao_icms, the ICMS computation of a period: gerar_apuracao_icms.
--
-- The ICMS/IPI summary adds up by itself the ICMS of the exits (debits), of the entries
-- (credits), the adjustment lines of the period and of its partial periods, and the balance
-- carried from the previous period. The computation therefore books only what the documents
-- owe beyond their own ICMS, as automatic adjustment lines (AUTOMATICO 1) of the period, which
-- the summary, the books and block E read like any other line:
--
--   EC  estorno de crédito (C/1): the ICMS of entries that give no credit but that the summary
--       counts among the credits (pkg_apuracao_icms.entrada_sem_credito: use and consumption,
--       fixed assets, resale under ST, electricity and communication, untaxed CSTs);
--   CP  outros créditos (C/0): the presumed or granted credit of the exits, when the period
--       books it in E110 (SAIDA_CREDITO_REGISTRO_E110), under each item's history and code;
--   CP  the presumed credit of returned sales (entries returning a sale), undone when the
--       period asks for it: with the period's own returns history (ID_HISTORICO_ICMS, a debit)
--       as another debit; else with DEVOLUCAO_SAIDA_CREDITO_E110 as a credit reversal (C/1);
--       else with DEVOLUCAO_SAIDA_DEBITO_E110 as another debit (D/0);
--   DI  estorno de débito (D/1): ICMS debited improperly on exits (GERA_ESTORNO_DEBITO_INDEVIDO);
--   DA  the rate difference owed on use-and-consumption and fixed-asset entries, when the
--       company books it in the apportionment: GERA_EXTRA_APURACAO_DIFAL_E110 as an amount paid
--       outside it (D/0 extra), else GERA_AJUSTE_DIFAL_E110 as another debit (D/0). With
--       neither, record E110 takes it from the documents and no line is made.
--
-- The ICMS totals of the period row are not written here: the module copies them from the
-- summary at closing (and rewrites the row from its record after every step).
--
-- Lines have no origin (the summaries read an empty origin as 'M'), except a presumed credit
-- whose history is a deduction, which takes 'M' because the summary counts deductions only
-- with an origin. A re-run deletes exactly these automatic lines of the period first.
--
-- Documents: the company and, with p_consolidar_empresa_cnpj = 1, its group; exits by issue
-- date, entries by entry date, from p_data_inicio to p_data_final. A partial run
-- (p_id_apuracao_parcial <> 0) books into the partial period; a main run leaves out the days of
-- the main period's partial periods, whose own lines the main summary adds up. The period's
-- options are those of the main period (partial periods do not store them).
-- Safe to apply again.

set local role tresk;

create or replace procedure pkg_apuracao_icms.gerar_apuracao_icms(p_codigo_empresa numeric,
                                                                  p_data_inicio date,
                                                                  p_data_final date,
                                                                  p_id_apuracao_icms numeric,
                                                                  p_id_apuracao_parcial numeric default 0,
                                                                  p_consolidar_empresa_cnpj numeric default 1)
  language plpgsql
as $$
#variable_conflict use_column
declare
  v_alvo      tresk_fis.apuracao_icms;
  v_opcoes    tresk_fis.apuracao_icms;
  v_empresa   tresk_fis.empresa;
  v_empresas  numeric[];
  v_parciais  daterange[] := pkg_apuracao_icms.dias_das_parciais(p_id_apuracao_icms, p_id_apuracao_parcial);
  v_periodo   varchar := to_char(p_data_inicio, 'DD/MM/YYYY') || ' a ' || to_char(p_data_final, 'DD/MM/YYYY');
  v_sem_credito numeric;
  v_devolucao   numeric;
  v_difal       numeric;
  v_indevido    numeric := 0;
  v_hist      record;
  v_origem    varchar;
  v_codigo    varchar;
  r           record;
  a           record;
begin
  v_alvo := pkg_apuracao_icms.apuracao_alvo(p_id_apuracao_icms, p_id_apuracao_parcial);
  select * into v_opcoes from tresk_fis.apuracao_icms where id_apuracao_icms = p_id_apuracao_icms;
  select * into v_empresa from tresk_fis.empresa where codigo_empresa = p_codigo_empresa;
  if not found then
    raise exception 'Empresa % não cadastrada.', p_codigo_empresa;
  end if;
  v_empresas := pkg_apuracao_icms.empresas_grupo(p_codigo_empresa, p_consolidar_empresa_cnpj);

  delete from tresk_fis.apuracao_icms_item
   where id_apuracao_icms = v_alvo.id_apuracao_icms
     and automatico = 1
     and coalesce(origem, 'M') = 'M'
     and tipo_ajuste in ('EC', 'CP', 'DI', 'DA')
     and id_apuracao_icms_item_parcial is null;

  ----------------------------------------------------------------------------------------------
  -- Entries, in one pass.
  ----------------------------------------------------------------------------------------------
  select sum(v.valor_icms)
           filter (where v.valor_icms > 0 and pkg_apuracao_icms.entrada_sem_credito(v.cfop, v.cst_icms)),
         sum(v.valor_credito_presumido)
           filter (where v.valor_credito_presumido > 0 and pkg_apuracao_icms.entrada_devolucao_venda(v.cfop)),
         -- as the books and record E116 take it: each item truncated to 2 decimals
         sum(trunc(v.valor_icms_diferencial, 2))
           filter (where v.diferencial_aliquota_icms > 0 and v.valor_icms_diferencial > 0)
    into v_sem_credito, v_devolucao, v_difal
    from tresk_fis.v_nota_entrada_icms v
   where v.codigo_empresa = any (v_empresas)
     and v.data_saida_entrada between p_data_inicio and p_data_final
     and v.situacao_nfe not in ('C', 'G', 'I')
     and not (v.data_saida_entrada <@ any (v_parciais));

  -- Each line of the entries when it has an amount and the period or company asks for it: the
  -- history the period names (returns only) or else the state's automatic one.
  for a in
    select * from (values
      (v_sem_credito, true, null::numeric, 'EC', 'ICMS das entradas sem direito a crédito de ', 'EC'),
      (v_devolucao,
       coalesce(v_opcoes.devolucao_saida_credito_e110, 0) = 1 or coalesce(v_opcoes.devolucao_saida_debito_e110, 0) = 1,
       nullif(v_opcoes.id_historico_icms, 0),
       case when coalesce(v_opcoes.devolucao_saida_credito_e110, 0) = 1 then 'DV' else 'DD' end,
       'Crédito presumido das vendas devolvidas de ', 'CP'),
      (v_difal,
       coalesce(v_empresa.gera_extra_apuracao_difal_e110, 0) = 1 or coalesce(v_empresa.gera_ajuste_difal_e110, 0) = 1,
       null,
       case when coalesce(v_empresa.gera_extra_apuracao_difal_e110, 0) = 1 then 'DX' else 'DA' end,
       'Diferencial de alíquota das entradas de uso e consumo e ativo de ', 'DA')
    ) x (valor, pedido, id_historico, automatico, texto, tipo_ajuste)
  loop
    continue when not (round(coalesce(a.valor, 0), 2) > 0 and a.pedido);
    select h.id_historico_icms, h.codigo_ajuste into v_hist
      from tresk_fis.historico_icms h
     where h.id_historico_icms = a.id_historico and h.tipo = 'D' and h.estorno = 0;
    if not found then
      select * into v_hist from pkg_apuracao_icms.historico_automatico(v_empresa.uf, a.automatico);
    end if;
    perform pkg_apuracao_icms.insere_ajuste(v_alvo.id_apuracao_icms, v_hist.id_historico_icms, v_hist.codigo_ajuste,
                                            a.valor, a.texto || v_periodo, null, a.tipo_ajuste);
  end loop;

  ----------------------------------------------------------------------------------------------
  -- Exits, in one pass grouped by the presumed credit's history and code.
  ----------------------------------------------------------------------------------------------
  for r in
    select v.id_historico_cred_presumido as id_historico,
           nullif(btrim(v.cod_ajuste_presumido_apuracao), '') as codigo_ajuste,
           sum(v.valor_credito_presumido) filter (where v.valor_credito_presumido > 0) as presumido,
           sum(v.valor_estorno_debito_indevido)
             filter (where v.gera_estorno_debito_indevido = 1 and v.valor_estorno_debito_indevido > 0) as indevido
      from tresk_fis.v_nota_saida_icms v
     where v.codigo_empresa = any (v_empresas)
       and v.data_emissao between p_data_inicio and p_data_final
       and v.situacao_nfe not in ('C', 'G', 'I')
       and (v.valor_credito_presumido > 0
            or (v.gera_estorno_debito_indevido = 1 and v.valor_estorno_debito_indevido > 0))
       and not (v.data_emissao <@ any (v_parciais))
     group by 1, 2
     order by 1, 2
  loop
    v_indevido := v_indevido + coalesce(r.indevido, 0);
    if coalesce(v_opcoes.saida_credito_registro_e110, 0) = 1 and round(coalesce(r.presumido, 0), 2) > 0 then
      select h.id_historico_icms, h.codigo_ajuste, h.tipo into v_hist
        from tresk_fis.historico_icms h where h.id_historico_icms = r.id_historico;
      if not found then
        select a.id_historico_icms, a.codigo_ajuste, 'C'::varchar as tipo into v_hist
          from pkg_apuracao_icms.historico_automatico(v_empresa.uf, 'CP') a;
      end if;
      v_codigo := coalesce(r.codigo_ajuste, v_hist.codigo_ajuste);
      v_origem := case when v_hist.tipo = 'E' then 'M' end;
      perform pkg_apuracao_icms.insere_ajuste(v_alvo.id_apuracao_icms, v_hist.id_historico_icms, v_codigo,
                                              r.presumido, 'Crédito presumido das saídas de ' || v_periodo, v_origem, 'CP');
    end if;
  end loop;

  if round(v_indevido, 2) > 0 then
    select * into v_hist from pkg_apuracao_icms.historico_automatico(v_empresa.uf, 'DI');
    perform pkg_apuracao_icms.insere_ajuste(v_alvo.id_apuracao_icms, v_hist.id_historico_icms, v_hist.codigo_ajuste,
                                            v_indevido,
                                            'ICMS destacado indevidamente nas saídas de ' || v_periodo, null, 'DI');
  end if;
end
$$;

grant execute on procedure
  pkg_apuracao_icms.gerar_apuracao_icms(numeric, date, date, numeric, numeric, numeric)
  to tresk_user;
