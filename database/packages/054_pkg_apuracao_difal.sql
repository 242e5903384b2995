-- Package pkg_apuracao_difal: the apportionment of the rate difference (DIFAL) and of the
-- poverty fund (FCP) owed to the destination state on sales to final consumers who do not pay
-- ICMS in another state (Emenda Constitucional 87/2015, Convênio ICMS 93/2015). Since 2019 the
-- whole difference goes to the destination state, so the sender's share is not apportioned.
--
-- apurar_difal(p_id_apuracao_icms), a main or a partial period, over the documents of its dates
-- of the company group of its company; per destination state one row of
-- tresk_fis.apuracao_difal with ORIGEM 'D' (DIFAL) and one with ORIGEM 'F' (FCP), each when it
-- has figures, a balance carried in or adjustment lines:
--   VALOR_SAIDA_DIFAL / _FCP   the DIFAL / FCP of the exits to that state (the participant's,
--                              another than the company's: the poverty fund of an internal
--                              sale belongs to the own ICMS);
--   VALOR_ENTRADA_DIFAL / _FCP the DIFAL / FCP of entries returning such sales, credited back
--                              (record E310 has no returns field: its credits hold them, and
--                              VALOR_DEVOLUCAO_DIFAL stays 0);
--   the FCP columns of a 'D' row and the DIFAL columns of an 'F' row are 0;
--   SALDO_CREDOR_PERIODO_ANTERIOR the SALDO_CREDOR_TRANSPORTAR of the state's row of the same
--                              origin in the previous period;
--   the totals, from these and the row's adjustment lines (other debits D/0, credit reversals
--   C/1, other credits C/0, debit reversals D/1, deductions E/0):
--     TOTAL_DEBITO  = exits + other debits + credit reversals
--     TOTAL_CREDITO = entries + other credits + debit reversals + balance carried in + returns
--     SALDO_DEVEDOR = TOTAL_DEBITO - TOTAL_CREDITO when above 0, else 0
--     IMPOSTO_RECOLHER = TOTAL_DEBITO - TOTAL_CREDITO - deductions, signed: below 0 it is the
--                    credit the next period takes (the DIFAL and FCP pages show the amount to
--                    pay and the credit carried forward from its sign)
--     SALDO_CREDOR_TRANSPORTAR = -IMPOSTO_RECOLHER when above 0, else 0.
-- The module rewrites the totals of the 'D' rows from its DIFAL summary at closing; the 'F'
-- rows keep these. A re-run updates the rows in place (lines and payment data stay); rows left
-- without figures and without lines are deleted. A period row with a UF computes that state
-- only.
-- Safe to apply again.

set local role tresk;

grant usage on schema pkg_apuracao_difal to tresk_user;

create or replace procedure pkg_apuracao_difal.apurar_difal(p_id_apuracao_icms numeric)
  language plpgsql
as $$
#variable_conflict use_column
declare
  v_periodo   tresk_fis.apuracao_icms;
  v_empresas  numeric[];
  v_uf        varchar;
  v_anterior  numeric;
  v_linhas    bigint[];
begin
  v_periodo := pkg_apuracao_icms.apuracao_alvo_periodo(p_id_apuracao_icms);
  v_empresas := pkg_apuracao_icms.empresas_grupo(v_periodo.codigo_empresa, 1);
  v_uf := nullif(btrim(v_periodo.uf), '');
  v_anterior := pkg_apuracao_icms.apuracao_anterior(p_id_apuracao_icms);

  -- the exits to other states and the entries returning such sales, each by its own date
  with movimento as (
    select v.uf, x.origem, case when v.saida then x.valor else 0 end as saida,
           case when v.saida then 0 else x.valor end as entrada
      from (select s.uf, s.uf_empresa, s.situacao_nfe, s.valor_icms_inter_uf_destino, s.valor_combate_pobreza,
                   s.codigo_empresa, s.data_emissao as data, true as saida
              from tresk_fis.v_nota_saida_icms s
            union all
            select e.uf, e.uf_empresa, e.situacao_nfe, e.valor_icms_inter_uf_destino, e.valor_combate_pobreza,
                   e.codigo_empresa, e.data_saida_entrada, false
              from tresk_fis.v_nota_entrada_icms e
             where pkg_apuracao_icms.entrada_devolucao_venda(e.cfop)) v
     cross join lateral (values ('D', v.valor_icms_inter_uf_destino), ('F', v.valor_combate_pobreza)) x (origem, valor)
     where v.codigo_empresa = any (v_empresas)
       and v.data between v_periodo.data_inicial and v_periodo.data_final
       and v.situacao_nfe not in ('C', 'G', 'I')
       and (v.valor_icms_inter_uf_destino > 0 or v.valor_combate_pobreza > 0)
       and v.uf <> v.uf_empresa
       and x.valor > 0
  ), por_estado as (
    select m.uf, m.origem, round(sum(m.saida), 2) as saida, round(sum(m.entrada), 2) as entrada
      from movimento m
     group by m.uf, m.origem
  ), anteriores as (
    select a.uf, a.origem, a.saldo_credor_transportar
      from tresk_fis.apuracao_difal a
     where a.id_apuracao_icms = v_anterior and a.saldo_credor_transportar > 0
  ), com_linhas as (
    select a.uf, a.origem
      from tresk_fis.apuracao_difal a
     where a.id_apuracao_icms = p_id_apuracao_icms
       and exists (select 1 from tresk_fis.apuracao_difal_item i where i.id_apuracao_difal = a.id_apuracao_difal)
  ), chaves as (
    select uf, origem from por_estado
    union select uf, origem from anteriores
    union select uf, origem from com_linhas
  ), gravadas as (
    insert into tresk_fis.apuracao_difal as a (id_apuracao_icms, uf, origem, valor_saida_difal, valor_saida_fcp,
                                               valor_entrada_difal, valor_entrada_fcp, valor_devolucao_difal,
                                               saldo_credor_periodo_anterior)
    select p_id_apuracao_icms, c.uf, c.origem,
           case when c.origem = 'D' then coalesce(p.saida, 0) else 0 end,
           case when c.origem = 'F' then coalesce(p.saida, 0) else 0 end,
           case when c.origem = 'D' then coalesce(p.entrada, 0) else 0 end,
           case when c.origem = 'F' then coalesce(p.entrada, 0) else 0 end,
           0, coalesce(an.saldo_credor_transportar, 0)
      from chaves c
      left join por_estado p on p.uf = c.uf and p.origem = c.origem
      left join anteriores an on an.uf = c.uf and an.origem = c.origem
     where c.uf is not null
       and (v_uf is null or c.uf = v_uf)
    on conflict (id_apuracao_icms, uf, origem) do update
       set valor_saida_difal = excluded.valor_saida_difal,
           valor_saida_fcp = excluded.valor_saida_fcp,
           valor_entrada_difal = excluded.valor_entrada_difal,
           valor_entrada_fcp = excluded.valor_entrada_fcp,
           valor_devolucao_difal = excluded.valor_devolucao_difal,
           saldo_credor_periodo_anterior = excluded.saldo_credor_periodo_anterior
    returning a.id_apuracao_difal
  )
  select array_agg(id_apuracao_difal) into v_linhas from gravadas;

  delete from tresk_fis.apuracao_difal a
   where a.id_apuracao_icms = p_id_apuracao_icms
     and a.id_apuracao_difal <> all (coalesce(v_linhas, '{}'))
     and not exists (select 1 from tresk_fis.apuracao_difal_item i where i.id_apuracao_difal = a.id_apuracao_difal);

  update tresk_fis.apuracao_difal a
     set outro_debito = t.outro_debito,
         estorno_credito = t.estorno_credito,
         outro_credito = t.outro_credito,
         estorno_debito = t.estorno_debito,
         deducao = t.deducao,
         total_debito = t.total_debito,
         total_credito = t.total_credito,
         saldo_devedor = greatest(t.total_debito - t.total_credito, 0),
         imposto_recolher = t.total_debito - t.total_credito - t.deducao,
         saldo_credor_transportar = greatest(t.total_credito + t.deducao - t.total_debito, 0)
    from (select s.id_apuracao_difal, s.outro_debito, s.estorno_credito, s.outro_credito, s.estorno_debito, s.deducao,
                 s.saida + s.outro_debito + s.estorno_credito as total_debito,
                 s.entrada + s.outro_credito + s.estorno_debito + s.saldo_anterior + s.devolucao as total_credito
            from (select d.id_apuracao_difal,
                         coalesce(d.valor_saida_difal, 0) + coalesce(d.valor_saida_fcp, 0) as saida,
                         case when d.origem = 'F' then coalesce(d.valor_entrada_fcp, 0)
                              else coalesce(d.valor_entrada_difal, 0) end as entrada,
                         coalesce(d.saldo_credor_periodo_anterior, 0) as saldo_anterior,
                         coalesce(d.valor_devolucao_difal, 0) as devolucao,
                         coalesce(sum(i.valor) filter (where h.tipo = 'D' and h.estorno = 0), 0) as outro_debito,
                         coalesce(sum(i.valor) filter (where h.tipo = 'C' and h.estorno = 1), 0) as estorno_credito,
                         coalesce(sum(i.valor) filter (where h.tipo = 'C' and h.estorno = 0), 0) as outro_credito,
                         coalesce(sum(i.valor) filter (where h.tipo = 'D' and h.estorno = 1), 0) as estorno_debito,
                         coalesce(sum(i.valor) filter (where h.tipo = 'E' and h.estorno = 0), 0) as deducao
                    from tresk_fis.apuracao_difal d
                    left join tresk_fis.apuracao_difal_item i on i.id_apuracao_difal = d.id_apuracao_difal
                    left join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
                   where d.id_apuracao_icms = p_id_apuracao_icms
                   group by d.id_apuracao_difal) s) t
   where a.id_apuracao_difal = t.id_apuracao_difal;
end
$$;

grant execute on procedure pkg_apuracao_difal.apurar_difal(numeric) to tresk_user;
