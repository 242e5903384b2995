-- Package tresk_fis.pkg_inconsistencia_contabil: the inconsistencies of the online accounting.
-- Safe to apply again.
--
-- When the online accounting cannot post the pending entries of tresk_fis.contabilizacao_online
-- it raises an error containing CTB_ONLINE. The module's error handler then calls
-- grava_inconsistencia, lists tresk_fis.inconsistencia_contabilizacao and finally calls
-- zera_inconsistencia followed by "delete from tresk_fis.inconsistencia_contabilizacao".
--
-- The error rolled back whatever the failed accounting had written, so grava_inconsistencia
-- checks the pending entries again, those of the session's current company
-- (pkg_tresk.get_empresa(); every company when none is set), and records one row per entry and
-- fault, in the order date, kind of document, entry, fault:
--
--   1 "Conta de débito não informada."
--   2 "Conta de crédito não informada."
--   3 "Conta de débito igual à conta de crédito."
--   4 "Valor do lançamento não informado ou não positivo."
--   5 "Histórico do lançamento não informado."
--
-- DESCRICAO_ERRO is the fault followed by the entry ("Lançamento 12: débito 1.1.01, crédito
-- 2.1.05, valor 1.234,50.") and its history ("Histórico: ..."), at most 4000 characters.

set local role tresk;

grant usage on schema pkg_inconsistencia_contabil to tresk_user;

-- The faults of the pending entries of one company (every company for null).
create or replace function pkg_inconsistencia_contabil.inconsistencias(p_codigo_empresa numeric)
  returns table (id_contabilizacao_online bigint, codigo_empresa numeric, data date, chave varchar,
                 especie varchar, documento varchar, descricao_erro varchar)
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select c.id_contabilizacao_online, c.codigo_empresa, c.data, c.chave, c.especie, c.documento,
         left(f.falta
              || ' Lançamento ' || c.id_contabilizacao_online
              || ': débito ' || coalesce(nullif(btrim(c.conta_debito), ''), '-')
              || ', crédito ' || coalesce(nullif(btrim(c.conta_credito), ''), '-')
              || ', valor ' || coalesce(translate(to_char(c.valor, 'FM999,999,999,990.00'), ',.', '.,'), '-')
              || '.'
              || coalesce(' Histórico: ' || nullif(btrim(c.historico), ''), ''),
              4000)::varchar
    from tresk_fis.contabilizacao_online c
   cross join lateral (values
           (1, case when nullif(btrim(c.conta_debito), '') is null
                    then 'Conta de débito não informada.' end),
           (2, case when nullif(btrim(c.conta_credito), '') is null
                    then 'Conta de crédito não informada.' end),
           (3, case when btrim(c.conta_debito) = btrim(c.conta_credito)
                    then 'Conta de débito igual à conta de crédito.' end),
           (4, case when c.valor is null or c.valor <= 0
                    then 'Valor do lançamento não informado ou não positivo.' end),
           (5, case when nullif(btrim(c.historico), '') is null
                    then 'Histórico do lançamento não informado.' end)
         ) f(ordem, falta)
   where f.falta is not null
     and (p_codigo_empresa is null or c.codigo_empresa = p_codigo_empresa)
   order by c.data, c.especie, c.id_contabilizacao_online, f.ordem
$$;

-- The check the online accounting runs before posting: raises the CTB_ONLINE error when an
-- entry of the company cannot be posted.
create or replace procedure pkg_inconsistencia_contabil.verifica_contabilizacao(p_codigo_empresa numeric default null)
  language plpgsql
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_empresa numeric := coalesce(p_codigo_empresa, pkg_tresk.get_empresa());
  v_faltas  integer;
begin
  select count(*) into v_faltas from pkg_inconsistencia_contabil.inconsistencias(v_empresa);
  if v_faltas > 0 then
    raise exception 'CTB_ONLINE: a contabilização online encontrou % inconsistência(s) nos lançamentos pendentes.',
      v_faltas;
  end if;
end
$$;

-- Clears the session's list and the lists left by ended sessions.
create or replace procedure pkg_inconsistencia_contabil.limpa_inconsistencias()
  language sql
  security definer
  set search_path = pg_catalog, pg_temp
as $$
  delete from tresk_fis.inconsistencia_contabilizacao_dados d
   where d.sessao = pg_backend_pid()
      or not exists (select 1 from pg_stat_activity a where a.pid = d.sessao);
$$;

-- Records the inconsistencies of the session's current company as the session's list.
create or replace procedure pkg_inconsistencia_contabil.grava_inconsistencia()
  language plpgsql
  security definer
  set search_path = pg_catalog, pg_temp
as $$
begin
  call pkg_inconsistencia_contabil.limpa_inconsistencias();
  insert into tresk_fis.inconsistencia_contabilizacao_dados
         (codigo_empresa, data, chave, especie, documento, descricao_erro, id_contabilizacao_online)
  select i.codigo_empresa, i.data, i.chave, i.especie, i.documento, i.descricao_erro, i.id_contabilizacao_online
    from pkg_inconsistencia_contabil.inconsistencias(pkg_tresk.get_empresa()) i;
end
$$;

-- Resets the session's list (the module deletes the view's rows right after, which then finds none).
create or replace procedure pkg_inconsistencia_contabil.zera_inconsistencia()
  language sql security definer set search_path = pg_catalog, pg_temp
as $$
  call pkg_inconsistencia_contabil.limpa_inconsistencias();
$$;

revoke execute on procedure pkg_inconsistencia_contabil.limpa_inconsistencias() from public;
grant execute on function pkg_inconsistencia_contabil.inconsistencias(numeric) to tresk_user;
grant execute on procedure pkg_inconsistencia_contabil.verifica_contabilizacao(numeric),
  pkg_inconsistencia_contabil.grava_inconsistencia(),
  pkg_inconsistencia_contabil.zera_inconsistencia() to tresk_user;
