-- What the computation packages of the apportionment share (pkg_apuracao_icms,
-- pkg_apuracao_icms_st, pkg_apuracao_difal): the settings they read beyond the suite's
-- registries, and the helpers that decide which period, which companies and which documents a
-- computation takes. The computations themselves live in 051 to 054.
-- Safe to apply again.
--
-- Conventions of every computation:
--   * a procedure is CALLed inside the client's transaction and never commits;
--   * documents are read through tresk_fis.v_nota_saida_icms (exits, by issue date) and
--     tresk_fis.v_nota_entrada_icms (entries, by entry date), the views the summaries add up,
--     so the packages and the summaries always see the same documents; cancelled, denied and
--     voided documents (situacao 'C', 'G', 'I') are left out;
--   * a computation first deletes what an earlier run of itself left (its automatic lines, or
--     for the per-state rows their figures) and never a line entered by hand (AUTOMATICO 0);
--   * amounts are rounded half away from zero to 2 decimals once per line, after summing.

set local role tresk;

grant usage on schema pkg_apuracao_icms to tresk_user;

------------------------------------------------------------------------------------------------
-- Histories of the automatic adjustment lines, per state of the company. The computation books
-- each kind of automatic line with the history given here:
--   EC  reversal of the ICMS of entries without a credit right      (C/1, estorno de crédito)
--   CP  presumed or granted credit on exits, when the item names no history of its own (C/0)
--   DV  presumed credit of returned sales, booked as a credit reversal                (C/1)
--   DD  presumed credit of returned sales, booked as another debit, when the period names
--       no history of its own for returns                                              (D/0)
--   DI  reversal of an ICMS debited improperly on an exit document                      (D/1)
--   DA  rate difference of use-and-consumption entries booked as another debit          (D/0)
--   DX  the same, booked as an amount paid outside the apportionment                 (D/0 extra)
--   FE  FEEF contribution, Mato Grosso                                               (D/0 extra)
--   FU  FUNDERSUL contribution, Mato Grosso do Sul                                   (D/0 extra)
-- codigo_ajuste: the EFD table 5.1.1 code of the line; null takes the history's own.
-- Without a row the computation takes the lowest history of the right group whose code belongs
-- to the state and to that group (EFD 5.1.1: state, 0 own ICMS, then the kind digit); for the
-- funds, the lowest history of the group whose description names the fund.
------------------------------------------------------------------------------------------------

create table if not exists tresk_fis.ajuste_automatico_icms (
  uf                varchar(2) not null,
  finalidade        varchar(2) not null
                    check (finalidade in ('EC', 'CP', 'DV', 'DD', 'DI', 'DA', 'DX', 'FE', 'FU')),
  id_historico_icms numeric(10) not null references tresk_fis.historico_icms (id_historico_icms),
  codigo_ajuste     varchar(10),
  primary key (uf, finalidade)
);
grant select on tresk_fis.ajuste_automatico_icms to tresk_user;

------------------------------------------------------------------------------------------------
-- The sales side's FUNDEINFRA settings (Goiás), as the FUNDEINFRA page reads them. Created here
-- only when the suite's own schema has not made them.
--   parametros.gerar_contribuicao_fundeinfra 1: the company contributes;
--   parametros.recolhimento_fundeinfra 'A': paid once a month with the apportionment (the
--     computation books it), any other value: paid document by document (nothing to book);
--   categoria_ajustes_efd, finalidade 'FI': the sales categories whose exits owe the
--     contribution in that state, with the history and the C197 code of its lines and the
--     rate of the category's products (percent of the operation's value).
------------------------------------------------------------------------------------------------

create table if not exists tresk_ven.parametros (
  codigo_empresa                numeric(6) primary key references tresk_fis.empresa (codigo_empresa),
  gerar_contribuicao_fundeinfra numeric(1),
  recolhimento_fundeinfra       varchar(1)
);
grant select on tresk_ven.parametros to tresk_user;

create table if not exists tresk_ven.categoria_ajustes_efd (
  id_categoria_ajustes_efd    numeric(10) primary key,
  sequencial_categoria_pedido numeric(6) not null
                              references tresk_ven.categoria_pedido (sequencial_categoria_pedido),
  finalidade                  varchar(2) not null,
  uf                          varchar(2) not null,
  id_historico_icms           numeric(10) references tresk_fis.historico_icms (id_historico_icms),
  codigo_ajuste_doc_fiscal    varchar(10),
  aliquota                    numeric(7, 4)
);
create index if not exists categoria_ajustes_efd_categoria
  on tresk_ven.categoria_ajustes_efd (sequencial_categoria_pedido, finalidade, uf);
grant select on tresk_ven.categoria_ajustes_efd to tresk_user;

------------------------------------------------------------------------------------------------
-- Companies whose documents a computation takes: the company, and with p_consolidar = 1 every
-- company with the same trimmed CNPJ and state registration (one taxpayer under several codes).
------------------------------------------------------------------------------------------------

create or replace function pkg_apuracao_icms.empresas_grupo(p_codigo_empresa numeric,
                                                            p_consolidar numeric default 1)
  returns numeric[]
  language sql stable
as $$
  select coalesce(array_agg(e.codigo_empresa order by e.codigo_empresa), array[p_codigo_empresa])
    from tresk_fis.empresa e
   where e.codigo_empresa = p_codigo_empresa
      or (coalesce(p_consolidar, 0) = 1
          and exists (select 1
                        from tresk_fis.empresa x
                       where x.codigo_empresa = p_codigo_empresa
                         and btrim(e.cgc) = btrim(x.cgc)
                         and btrim(e.inscricao_estadual) = btrim(x.inscricao_estadual)))
$$;

------------------------------------------------------------------------------------------------
-- CFOP rules. Returns are told by the CFOP's last three digits, which mean a return only in
-- their direction (1556 is a purchase for use and consumption, 5556 the return of one).
------------------------------------------------------------------------------------------------

-- A return in its direction, told by the CFOP's last three digits:
--   entry returning an own sale (devolução de venda): x201-x204, x208, x209 (own goods and
--   goods of third parties, also transferred), x410/x411 (under ICMS ST), x503/x504 (exports
--   with a specific end), x553 (fixed asset), x660-x662 (fuel);
--   exit returning a purchase (devolução de compra): x201, x202, x208-x210, x410-x413, x503,
--   x553, x555, x556, x660-x662.
create or replace function pkg_apuracao_icms.devolucao(p_cfop numeric, p_entrada boolean)
  returns boolean
  language sql immutable parallel safe
as $$
  select case when p_entrada
              then p_cfop::integer / 1000 in (1, 2, 3)
                   and p_cfop::integer % 1000 in (201, 202, 203, 204, 208, 209, 410, 411, 503, 504, 553,
                                                  660, 661, 662)
              else p_cfop::integer / 1000 in (5, 6, 7)
                   and p_cfop::integer % 1000 in (201, 202, 208, 209, 210, 410, 411, 412, 413, 503, 553,
                                                  555, 556, 660, 661, 662)
         end
$$;

create or replace function pkg_apuracao_icms.entrada_devolucao_venda(p_cfop numeric) returns boolean
  language sql immutable parallel safe return pkg_apuracao_icms.devolucao(p_cfop, true);

create or replace function pkg_apuracao_icms.saida_devolucao_compra(p_cfop numeric) returns boolean
  language sql immutable parallel safe return pkg_apuracao_icms.devolucao(p_cfop, false);

-- Whether the ICMS of an entry item gives no credit, so that the computation reverses what the
-- summary counts as the entries' credit (Lei Complementar 87/1996, arts. 20, 21 and 33):
--   x556, x557, x407, x653  use and consumption (credit only from 2033 on);
--   x551, x552, x406        fixed assets: credited 1/48 a month through the CIAP, not at entry;
--   x403, x409              goods for resale under ICMS ST as the substituted taxpayer: the
--                           withholding closes the chain, the own ICMS is not credited;
--   x253-x258               electricity not resold nor used by industry (x251, x252 credit);
--   x302-x306               communication not used in like services (x301 credits);
--   CST x40, x41, x50, x60  exempt, untaxed, suspended, ICMS charged before: no credit, whatever
--                           amount the document shows.
create or replace function pkg_apuracao_icms.entrada_sem_credito(p_cfop numeric, p_cst_icms numeric)
  returns boolean
  language sql immutable parallel safe
as $$
  select (p_cfop::integer / 1000 in (1, 2, 3)
          and (p_cfop::integer % 1000 in (556, 557, 407, 653, 551, 552, 406, 403, 409)
               or p_cfop::integer % 1000 between 253 and 258
               or p_cfop::integer % 1000 between 302 and 306))
         or coalesce(p_cst_icms::integer % 100 in (40, 41, 50, 60), false)
$$;

------------------------------------------------------------------------------------------------
-- History of an automatic line (see tresk_fis.ajuste_automatico_icms). Raises when the
-- registry has none, so that an amount is never left out of the apportionment unnoticed.
------------------------------------------------------------------------------------------------

create or replace function pkg_apuracao_icms.historico_automatico(p_uf varchar, p_finalidade varchar,
                                                                  out id_historico_icms numeric,
                                                                  out codigo_ajuste varchar)
  language plpgsql stable
as $$
declare
  v_tipo    varchar;
  v_estorno numeric;
  v_extra   numeric;
  v_digito  varchar;
  v_fundo   varchar;
begin
  select a.id_historico_icms, coalesce(nullif(btrim(a.codigo_ajuste), ''), h.codigo_ajuste)
    into id_historico_icms, codigo_ajuste
    from tresk_fis.ajuste_automatico_icms a
    join tresk_fis.historico_icms h on h.id_historico_icms = a.id_historico_icms
   where a.uf = p_uf and a.finalidade = p_finalidade;
  if found then
    return;
  end if;

  case p_finalidade
    when 'EC' then v_tipo := 'C'; v_estorno := 1; v_extra := 0; v_digito := '1';
    when 'DV' then v_tipo := 'C'; v_estorno := 1; v_extra := 0; v_digito := '1';
    when 'CP' then v_tipo := 'C'; v_estorno := 0; v_extra := 0; v_digito := '2';
    when 'DD' then v_tipo := 'D'; v_estorno := 0; v_extra := 0; v_digito := '0';
    when 'DA' then v_tipo := 'D'; v_estorno := 0; v_extra := 0; v_digito := '0';
    when 'DI' then v_tipo := 'D'; v_estorno := 1; v_extra := 0; v_digito := '3';
    when 'DX' then v_tipo := 'D'; v_estorno := 0; v_extra := 1; v_digito := '5';
    when 'FE' then v_tipo := 'D'; v_estorno := 0; v_extra := 1; v_fundo := 'FEEF';
    when 'FU' then v_tipo := 'D'; v_estorno := 0; v_extra := 1; v_fundo := 'FUNDERSUL';
    else raise exception 'Ajuste automático "%" desconhecido.', p_finalidade;
  end case;

  select h.id_historico_icms, h.codigo_ajuste
    into id_historico_icms, codigo_ajuste
    from tresk_fis.historico_icms h
   where h.tipo = v_tipo and h.estorno = v_estorno and h.extra_apuracao = v_extra and h.efd_gia = 1
     and (case when v_fundo is not null then upper(h.descricao) like '%' || v_fundo || '%'
               else upper(btrim(h.codigo_ajuste)) like upper(p_uf) || '0' || v_digito || '%' end)
   order by h.id_historico_icms
   limit 1;
  if not found then
    raise exception 'Nenhum histórico de ICMS (tipo %, estorno %, extra-apuração %) para o ajuste automático "%" da UF %. Cadastre-o em TRESK_FIS.AJUSTE_AUTOMATICO_ICMS.',
      v_tipo, v_estorno, v_extra, p_finalidade, coalesce(p_uf, '?');
  end if;
end
$$;

------------------------------------------------------------------------------------------------
-- Periods.
------------------------------------------------------------------------------------------------

-- The period row a computation writes into, locked until the caller's transaction ends (two
-- users computing the same period run one after the other). p_id_parcial 0 or null: the main
-- period itself; otherwise the partial period, which must be one of the main period's. Refuses
-- a missing or closed period.
create or replace function pkg_apuracao_icms.apuracao_alvo(p_id_apuracao_icms numeric,
                                                           p_id_parcial numeric default 0)
  returns tresk_fis.apuracao_icms
  language plpgsql volatile
as $$
declare
  v_id  numeric := case when coalesce(p_id_parcial, 0) <> 0 then p_id_parcial else p_id_apuracao_icms end;
  v_row tresk_fis.apuracao_icms;
begin
  select * into v_row from tresk_fis.apuracao_icms where id_apuracao_icms = v_id for update;
  if not found then
    raise exception 'Apuração % não encontrada.', v_id;
  end if;
  if coalesce(p_id_parcial, 0) <> 0
     and not exists (select 1 from tresk_fis.relacionamento_apuracao_icms r
                      where r.id_apuracao_icms_parcial = p_id_parcial
                        and r.id_apuracao_icms_principal = p_id_apuracao_icms) then
    raise exception 'A apuração parcial % não pertence à apuração %.', p_id_parcial, p_id_apuracao_icms;
  end if;
  if v_row.data_fechamento is not null or v_row.usuario_fechamento is not null then
    raise exception 'Apuração % fechada: reabra-a para apurar novamente.', v_id;
  end if;
  return v_row;
end
$$;

-- The same row for a computation given the period's own id, a main or a partial period.
create or replace function pkg_apuracao_icms.apuracao_alvo_periodo(p_id_apuracao_icms numeric)
  returns tresk_fis.apuracao_icms
  language plpgsql volatile
as $$
declare
  v_principal numeric;
begin
  select r.id_apuracao_icms_principal into v_principal
    from tresk_fis.relacionamento_apuracao_icms r where r.id_apuracao_icms_parcial = p_id_apuracao_icms;
  return pkg_apuracao_icms.apuracao_alvo(coalesce(v_principal, p_id_apuracao_icms),
                                         case when v_principal is null then 0 else p_id_apuracao_icms end);
end
$$;

-- The days of the partial periods of a main period (empty for a partial run). A main period's
-- own automatic lines leave those days to the partial periods, whose lines the main period's
-- summary adds up as well: a document's day is tested with "not (day <@ any (ranges))".
create or replace function pkg_apuracao_icms.dias_das_parciais(p_id_principal numeric, p_id_parcial numeric)
  returns daterange[]
  language sql stable
as $$
  select coalesce(array_agg(daterange(p.data_inicial, p.data_final, '[]')), '{}')
    from tresk_fis.relacionamento_apuracao_icms r
    join tresk_fis.apuracao_icms p on p.id_apuracao_icms = r.id_apuracao_icms_parcial
   where r.id_apuracao_icms_principal = p_id_principal
     and coalesce(p_id_parcial, 0) = 0
$$;

-- The period whose carried balances open this one, as the summaries find it: for a main period
-- the company's main period starting one month earlier; for a partial period the latest period
-- of the company (main or partial, but not its own main period) starting between the first day
-- of the month of the day before it and that day. Null when there is none.
create or replace function pkg_apuracao_icms.apuracao_anterior(p_id_apuracao_icms numeric)
  returns numeric
  language sql stable
as $$
  with a as (
    select x.id_apuracao_icms, x.codigo_empresa, x.data_inicial,
           (select r.id_apuracao_icms_principal from tresk_fis.relacionamento_apuracao_icms r
             where r.id_apuracao_icms_parcial = x.id_apuracao_icms) as id_principal
      from tresk_fis.apuracao_icms x
     where x.id_apuracao_icms = p_id_apuracao_icms)
  select case
           when a.id_principal is null then
             (select p.id_apuracao_icms
                from tresk_fis.apuracao_icms p
               where p.codigo_empresa = a.codigo_empresa
                 and p.data_inicial = (a.data_inicial - interval '1 month')::date
                 and not exists (select 1 from tresk_fis.relacionamento_apuracao_icms r
                                  where r.id_apuracao_icms_parcial = p.id_apuracao_icms)
               order by p.id_apuracao_icms desc
               limit 1)
           else
             (select p.id_apuracao_icms
                from tresk_fis.apuracao_icms p
               where p.codigo_empresa = a.codigo_empresa
                 and p.data_inicial between date_trunc('month', a.data_inicial - 1)::date and a.data_inicial - 1
                 and p.id_apuracao_icms <> a.id_principal
               order by p.data_inicial desc, p.id_apuracao_icms desc
               limit 1)
         end
    from a
$$;

------------------------------------------------------------------------------------------------
-- One automatic ICMS adjustment line; nothing for a zero amount. Returns the line's id.
------------------------------------------------------------------------------------------------

create or replace function pkg_apuracao_icms.insere_ajuste(p_id_apuracao_icms numeric,
                                                           p_id_historico_icms numeric,
                                                           p_codigo_ajuste varchar,
                                                           p_valor numeric,
                                                           p_observacao varchar,
                                                           p_origem varchar,
                                                           p_tipo_ajuste varchar,
                                                           p_data_vencimento date default null)
  returns numeric
  language plpgsql volatile
as $$
declare
  v_valor numeric := round(coalesce(p_valor, 0), 2);
  v_id    numeric;
begin
  if v_valor = 0 then
    return null;
  end if;
  insert into tresk_fis.apuracao_icms_item (id_apuracao_icms, id_historico_icms, codigo_ajuste, valor,
                                            observacao, origem, automatico, tipo_ajuste, data_vencimento)
  values (p_id_apuracao_icms, p_id_historico_icms, nullif(btrim(p_codigo_ajuste), ''), v_valor,
          p_observacao, p_origem, 1, p_tipo_ajuste, p_data_vencimento)
  returning id_apuracao_icms_item into v_id;
  return v_id;
end
$$;

grant execute on function
  pkg_apuracao_icms.empresas_grupo(numeric, numeric),
  pkg_apuracao_icms.devolucao(numeric, boolean),
  pkg_apuracao_icms.entrada_devolucao_venda(numeric),
  pkg_apuracao_icms.saida_devolucao_compra(numeric),
  pkg_apuracao_icms.entrada_sem_credito(numeric, numeric),
  pkg_apuracao_icms.historico_automatico(varchar, varchar),
  pkg_apuracao_icms.apuracao_alvo(numeric, numeric),
  pkg_apuracao_icms.apuracao_alvo_periodo(numeric),
  pkg_apuracao_icms.dias_das_parciais(numeric, numeric),
  pkg_apuracao_icms.apuracao_anterior(numeric),
  pkg_apuracao_icms.insere_ajuste(numeric, numeric, varchar, numeric, varchar, varchar, varchar, date)
  to tresk_user;
