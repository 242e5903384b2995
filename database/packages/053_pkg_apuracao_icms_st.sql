-- Package pkg_apuracao_icms_st: the ICMS ST apportionment of a period, one row of
-- tresk_fis.apuracao_icms_st per state the company withholds for.
--
-- apurar_icms_st(p_id_apuracao_icms), a main or a partial period, over the exits and entries
-- of its dates of the company group of its company (same trimmed CNPJ and state registration):
--   VALOR_SAIDA                   ICMS ST withheld on exits, by the state of the tax (the
--                                 document's ST state, else the participant's); exits
--                                 returning a purchase withhold nothing for the company;
--   VALOR_DEVOLUCAO_ICMS_ST       ICMS ST of entries returning a sale, credited to the state
--                                 it was withheld for (the document's ST state, else the
--                                 participant's);
--   VALOR_ENTRADA                 ICMS ST of other entries withheld in favour of a state that
--                                 is not the company's own (named on the document): paid in
--                                 advance to that state, credited against its apportionment.
--                                 ST withheld for the company's own state on its purchases is
--                                 the substituted taxpayer's and credits nothing;
--   SALDO_CREDOR_PERIODO_ANTERIOR the state's SALDO_CREDOR_TRANSPORTAR in the previous period
--                                 (pkg_apuracao_icms.apuracao_anterior);
--   VALOR_ICMS_EXTRA_APURACAO_ST  the state's adjustment lines of debit histories marked extra
--                                 apportionment (paid or due outside it), which the ST
--                                 summary leaves out of the other debits and shows apart.
-- A state gets a row when any of these is not zero, or when its row already carries adjustment
-- lines. A re-run updates the rows in place, so the lines entered by hand and the payment data
-- typed per state stay; rows of states left without figures and without lines are deleted.
-- The totals (TOTAL_DEBITO ... SALDO_CREDOR_TRANSPORTAR) are the module's: it writes them from
-- its ST summary at closing. A period row with a UF computes that state only.
-- Safe to apply again.

set local role tresk;

grant usage on schema pkg_apuracao_icms_st to tresk_user;

create or replace procedure pkg_apuracao_icms_st.apurar_icms_st(p_id_apuracao_icms numeric)
  language plpgsql
as $$
#variable_conflict use_column
declare
  v_periodo    tresk_fis.apuracao_icms;
  v_empresas   numeric[];
  v_uf_empresa varchar;
  v_uf         varchar;
  v_anterior   numeric;
  v_linhas     bigint[];
begin
  v_periodo := pkg_apuracao_icms.apuracao_alvo_periodo(p_id_apuracao_icms);
  v_empresas := pkg_apuracao_icms.empresas_grupo(v_periodo.codigo_empresa, 1);
  select e.uf into v_uf_empresa from tresk_fis.empresa e where e.codigo_empresa = v_periodo.codigo_empresa;
  v_uf := nullif(btrim(v_periodo.uf), '');
  v_anterior := pkg_apuracao_icms.apuracao_anterior(p_id_apuracao_icms);

  with saidas as (
    select v.uf_st as uf, sum(v.valor_icms_st) as retido
      from tresk_fis.v_nota_saida_icms v
     where v.codigo_empresa = any (v_empresas)
       and v.data_emissao between v_periodo.data_inicial and v_periodo.data_final
       and v.situacao_nfe not in ('C', 'G', 'I')
       and v.valor_icms_st <> 0
       and not pkg_apuracao_icms.saida_devolucao_compra(v.cfop)
     group by v.uf_st
  ), entradas as (
    select x.uf,
           sum(x.valor) filter (where x.devolucao) as devolucao,
           sum(x.valor) filter (where not x.devolucao) as credito
      from (select case when pkg_apuracao_icms.entrada_devolucao_venda(v.cfop)
                        then coalesce(nullif(btrim(n.uf_st), ''), v.uf)
                        else nullif(btrim(n.uf_st), '') end as uf,
                   pkg_apuracao_icms.entrada_devolucao_venda(v.cfop) as devolucao,
                   v.valor_icms_st as valor
              from tresk_fis.v_nota_entrada_icms v
              join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = v.id_nota_fiscal
             where v.codigo_empresa = any (v_empresas)
               and v.data_saida_entrada between v_periodo.data_inicial and v_periodo.data_final
               and v.situacao_nfe not in ('C', 'G', 'I')
               and v.valor_icms_st <> 0) x
     where x.devolucao or x.uf <> v_uf_empresa
     group by x.uf
  ), anteriores as (
    select a.uf, a.saldo_credor_transportar
      from tresk_fis.apuracao_icms_st a
     where a.id_apuracao_icms = v_anterior and a.saldo_credor_transportar > 0
  ), com_linhas as (
    select a.uf
      from tresk_fis.apuracao_icms_st a
     where a.id_apuracao_icms = p_id_apuracao_icms
       and exists (select 1 from tresk_fis.apuracao_icms_st_item i where i.id_apuracao_icms_st = a.id_apuracao_icms_st)
  ), estados as (
    select uf from saidas union select uf from entradas union select uf from anteriores union select uf from com_linhas
  ), gravadas as (
    insert into tresk_fis.apuracao_icms_st as a (id_apuracao_icms, uf, valor_saida, valor_entrada,
                                                 valor_devolucao_icms_st, saldo_credor_periodo_anterior,
                                                 valor_icms_extra_apuracao_st)
    select p_id_apuracao_icms, e.uf, round(coalesce(s.retido, 0), 2), round(coalesce(en.credito, 0), 2),
           round(coalesce(en.devolucao, 0), 2), coalesce(an.saldo_credor_transportar, 0), 0
      from estados e
      left join saidas s on s.uf = e.uf
      left join entradas en on en.uf = e.uf
      left join anteriores an on an.uf = e.uf
     where e.uf is not null
       and (v_uf is null or e.uf = v_uf)
    on conflict (id_apuracao_icms, uf) do update
       set valor_saida = excluded.valor_saida,
           valor_entrada = excluded.valor_entrada,
           valor_devolucao_icms_st = excluded.valor_devolucao_icms_st,
           saldo_credor_periodo_anterior = excluded.saldo_credor_periodo_anterior
    returning a.id_apuracao_icms_st
  )
  select array_agg(id_apuracao_icms_st) into v_linhas from gravadas;

  delete from tresk_fis.apuracao_icms_st a
   where a.id_apuracao_icms = p_id_apuracao_icms
     and a.id_apuracao_icms_st <> all (coalesce(v_linhas, '{}'))
     and not exists (select 1 from tresk_fis.apuracao_icms_st_item i where i.id_apuracao_icms_st = a.id_apuracao_icms_st);

  update tresk_fis.apuracao_icms_st a
     set valor_icms_extra_apuracao_st =
           coalesce((select sum(i.valor)
                       from tresk_fis.apuracao_icms_st_item i
                       join tresk_fis.historico_icms h on h.id_historico_icms = i.id_historico_icms
                      where i.id_apuracao_icms_st = a.id_apuracao_icms_st
                        and h.tipo = 'D' and h.estorno = 0 and h.extra_apuracao = 1), 0)
   where a.id_apuracao_icms = p_id_apuracao_icms;
end
$$;

grant execute on procedure pkg_apuracao_icms_st.apurar_icms_st(numeric) to tresk_user;
