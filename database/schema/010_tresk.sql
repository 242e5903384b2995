-- Schema tresk: the suite's shared services (host hand-off, configuration, scratch lists,
-- audit log, user rights). Objects belong to tresk; the users' rights go to tresk_user.
-- Safe to apply again on a database that has it.

set local role tresk;
\ir lib/tabela.sql

grant usage on schema tresk to tresk_user;

-- Installation settings, one row, one column per setting (read column by column).
call pg_temp.tabela('tresk.config_tresk', $$
  ativa_log_auditoria numeric, validar_inscricao_estadual numeric,
  numero_pagina_livro_entrada numeric, pagina_inicial_livro_entrada numeric,
  permite_alt_periodo_apuracao numeric, inicio_vigencia_codigo_cest date
$$);
create unique index if not exists config_tresk_uma_linha on tresk.config_tresk ((true));

-- What a fresh installation ships with:
--   ativa_log_auditoria 1           audit log off (rows are written only while it is 0)
--   validar_inscricao_estadual 1    state registrations of participants are checked
--   numero_pagina_livro_entrada 0   sheets per book: 0 = one book that never ends
--   pagina_inicial_livro_entrada 2  sheet 1 of a book is its opening term, so sheets start at 2
--   permite_alt_periodo_apuracao 0  a period ends on the last day of its start month
--   inicio_vigencia_codigo_cest     01/01/2017, since when record 0200 carries the CEST code
insert into tresk.config_tresk (ativa_log_auditoria, validar_inscricao_estadual,
                                numero_pagina_livro_entrada, pagina_inicial_livro_entrada,
                                permite_alt_periodo_apuracao, inicio_vigencia_codigo_cest)
select 1, 1, 0, 2, 0, date '2017-01-01'
 where not exists (select 1 from tresk.config_tresk);

-- Audit log (written by the module's audit routine while ativa_log_auditoria = 0).
create table if not exists tresk.log_tresk (
  usuario    varchar default session_user,
  data       timestamp(0) default localtimestamp(0),
  form       varchar,
  action     varchar,
  observacao text
);
create index if not exists log_tresk_data on tresk.log_tresk (data);
grant select, insert on tresk.log_tresk to tresk_user;

-- Rights per user name: 1 forbids inserting, changing or deleting records in the record
-- windows; 0, null or no row allows. Names compare without case (role names are folded to
-- lower case, the suite writes them in upper case).
call pg_temp.tabela('tresk.usuario_direito', $$
  usuario varchar not null, no_insert numeric, no_update numeric, no_delete numeric
$$);
create unique index if not exists usuario_direito_usuario on tresk.usuario_direito (lower(usuario));

------------------------------------------------------------------------------------------------
-- Scratch lists TRESK.CLAUSULA_IN, private to each database session.
--
-- The statements use tresk.clausula_in as a plain table. It is a view over
-- tresk.clausula_in_dados that shows only the rows of the own session; inserts through the view
-- stamp the session. A session is known by an id drawn from a sequence the first time it
-- inserts, on which it takes a session-level advisory lock that it holds while it lives. The
-- id is the one whose lock this backend holds: nothing a session can set names it, no other
-- session can hold that lock, and a later backend with the same pid does not inherit it. An id
-- without its lock belongs to an ended session, whose rows the next newcomer deletes.
------------------------------------------------------------------------------------------------

create unlogged table if not exists tresk.clausula_in_sessao (
  id      integer primary key,
  criacao timestamptz not null default now()
);
create sequence if not exists tresk.clausula_in_sessao_seq as integer cycle;

-- Advisory locks of the scratch sessions live under this first key, apart from other uses.
create or replace function tresk.clausula_in_classe_lock()
  returns integer language sql immutable parallel safe
  as $$ select 5526091 $$;  -- 'TRK'

-- The id of the own session: the id whose advisory lock this backend holds, 0 before its first
-- insert (id 0 is never drawn).
create or replace function tresk.clausula_in_sessao_atual()
  returns integer
  language sql stable parallel restricted
  set search_path = pg_catalog, pg_temp
as $$
  select coalesce((select max(l.objid::bigint)::integer
                     from pg_locks l
                    where l.locktype = 'advisory'
                      and l.pid = pg_backend_pid()
                      and l.database = (select oid from pg_database where datname = current_database())
                      and l.classid = tresk.clausula_in_classe_lock()::oid
                      and l.objsubid = 2
                      and l.mode = 'ExclusiveLock'
                      and l.granted
                      and l.objid between 1 and 2147483647), 0)
$$;
grant execute on function tresk.clausula_in_sessao_atual() to tresk_user;

-- The ids of the live sessions: those whose advisory lock some backend holds.
create or replace function tresk.clausula_in_vivas()
  returns integer[]
  language sql stable
  set search_path = pg_catalog, pg_temp
as $$
  select coalesce(array_agg(l.objid::bigint::integer), '{}')
    from pg_locks l
   where l.locktype = 'advisory'
     and l.database = (select oid from pg_database where datname = current_database())
     and l.classid = tresk.clausula_in_classe_lock()::oid
     and l.objsubid = 2
     and l.mode = 'ExclusiveLock'
     and l.granted
     and l.objid between 1 and 2147483647
$$;

-- Deletes the rows of ended sessions from one scratch table, whose column `coluna` holds the
-- session id. A row another cleaner holds is left to it (never waited for). Inside a
-- repeatable-read or serializable transaction (a run's picture) it does nothing: a row another
-- session deleted after the picture began would fail the delete, and the run with it. The live
-- ids are read once, after the statement's snapshot: a row it sees was inserted by a session
-- that held its lock by then.
create or replace function tresk.clausula_in_limpa_tabela(p_tabela regclass, p_coluna name default 'sessao')
  returns void
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
begin
  if current_setting('transaction_isolation') <> 'read committed' then
    return;
  end if;
  -- (the delete triggers of the tables leave this delete's rows alone)
  perform set_config('tresk.clausula_in_limpando', 'on', true);
  execute format('delete from %1$s d where d.ctid = any (array('
                 '  select t.ctid from %1$s t where t.%2$I <> all ((select tresk.clausula_in_vivas())::integer[])'
                 '     for update skip locked))', p_tabela, p_coluna);
  perform set_config('tresk.clausula_in_limpando', '', true);
end
$$;
revoke execute on function tresk.clausula_in_limpa_tabela(regclass, name) from public;

-- Deletes the rows of ended sessions from every scratch table. A run calls it before its picture
-- begins, in a transaction of its own; inside one it does nothing.
create or replace function tresk.clausula_in_limpa() returns void
  language plpgsql volatile security definer set search_path = pg_catalog, pg_temp
as $$
declare
  t record;
begin
  for t in select * from (values ('tresk.clausula_in_sessao'::text, 'id'::name),
                                 ('tresk.clausula_in_dados', 'sessao'),
                                 ('tresk.tresk_session_dados', 'sessao'),
                                 ('tresk_nfe.temp_inscricao_estadual_0015_dados', 'sessao'),
                                 ('tresk_nfe.temp_inscricao_estadual_0150_dados', 'sessao'),
                                 ('tresk_fis.bloco_k230_dados', 'sessao')) v (nome, coluna) loop
    -- (a table a later schema file makes may not be there yet)
    continue when to_regclass(t.nome) is null;
    perform tresk.clausula_in_limpa_tabela(to_regclass(t.nome), t.coluna);
  end loop;
end
$$;
grant execute on function tresk.clausula_in_limpa() to tresk_user;

-- The session's id, registering the session on its first call. Runs as tresk: it clears the
-- rows of ended sessions, which the users cannot see.
create or replace function tresk.clausula_in_registra()
  returns integer
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
declare
  v_id     integer := tresk.clausula_in_sessao_atual();
begin
  if v_id <> 0 then
    return v_id;
  end if;

  v_id := nextval('tresk.clausula_in_sessao_seq');
  -- Held until the session ends: a rollback does not release it, so the session keeps its id
  -- (and the rows it inserts after) even when its first use is rolled back.
  perform pg_advisory_lock(tresk.clausula_in_classe_lock(), v_id);
  insert into tresk.clausula_in_sessao (id) values (v_id) on conflict (id) do nothing;

  perform tresk.clausula_in_limpa();
  return v_id;
end
$$;

create unlogged table if not exists tresk.clausula_in_dados (
  sessao   integer not null
           default tresk.clausula_in_registra(),
  chave    numeric,
  numero   numeric,
  data     timestamp(0),
  caracter varchar(4000)
);
-- (A database built before the id was taken from the lock gets the new default.)
alter table tresk.clausula_in_dados alter column sessao set default tresk.clausula_in_registra();
create index if not exists clausula_in_dados_sessao_chave
  on tresk.clausula_in_dados (sessao, chave, numero);
-- Every query filters on its own session: tell the planner the column splits nothing, so that
-- the rows of the other sessions seen at the last analyze do not shrink its estimates.
alter table tresk.clausula_in_dados alter column sessao set (n_distinct = 1);

-- A session that has inserted nothing yet has no id and sees no rows.
create or replace view tresk.clausula_in as
select chave, numero, data, caracter
  from tresk.clausula_in_dados
 where sessao = (select tresk.clausula_in_sessao_atual());

grant select, insert, update, delete on tresk.clausula_in to tresk_user;

-- Inserts name the session once per statement (an uncorrelated subquery runs once), not once per
-- row as the column default would: a list of many thousand items is one look at the locks.
create or replace rule clausula_in_insere as on insert to tresk.clausula_in do instead
  insert into tresk.clausula_in_dados (sessao, chave, numero, data, caracter)
  values ((select tresk.clausula_in_registra()), new.chave, new.numero, new.data, new.caracter);

------------------------------------------------------------------------------------------------
-- Host hand-off TRESK.TRESK_SESSION: the host leaves its "*BDE*" connection parameters here and
-- the module reads and deletes them on the same connection. Private to each session like the
-- scratch lists, so that two hosts starting at once never read or delete each other's rows.
------------------------------------------------------------------------------------------------

create unlogged table if not exists tresk.tresk_session_dados (
  sessao  integer not null
          default tresk.clausula_in_registra(),
  name    varchar(200),
  c_value varchar(4000),
  n_value numeric
);
alter table tresk.tresk_session_dados alter column sessao set default tresk.clausula_in_registra();
create index if not exists tresk_session_dados_sessao on tresk.tresk_session_dados (sessao);

create or replace view tresk.tresk_session as
select name, c_value, n_value
  from tresk.tresk_session_dados
 where sessao = (select tresk.clausula_in_sessao_atual());

grant select, insert, update, delete on tresk.tresk_session to tresk_user;
