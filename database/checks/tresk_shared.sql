-- Single-session checks of the tresk shared services, as the module's user sees them.
--   psql -X -v ON_ERROR_STOP=1 -U fiscal -d DBNAME -f database/checks/tresk_shared.sql
-- Expects a fresh session of fiscal with no row for it in tresk.usuario_direito. Leaves no rows
-- behind. Any failed check stops the script with its message.

\set QUIET on
set role tresk_user;

-- Session set-up: 'DD/MM/YYYY' texts read as dates.
set datestyle = 'ISO, MDY';
call tresk.set_nls_parameters();
do $$
begin
  assert current_setting('datestyle') = 'ISO, DMY', 'datestyle ' || current_setting('datestyle');
  assert '01/03/2019'::date = date '2019-03-01', '01/03/2019 is not 1 March 2019';
  assert '05/01/2024 13:45:10'::timestamp(0) = timestamp '2024-01-05 13:45:10', 'timestamp text';
  assert session_user = 'fiscal' and current_user = 'tresk_user', 'roles';
end $$;

-- Host hand-off rows.
insert into tresk.tresk_session (name, c_value, n_value) values
  ('*BDE*LANGUAGE', '2', 2), ('*BDE*DEFAULT COMPANY', '12', 1), ('HOST ONLY', 'x', 0);
do $$
declare v text;
begin
  select string_agg(replace(name, '*BDE*', '') || '=' || c_value, E'\n' order by n_value)
    into v from tresk.tresk_session where name like '*BDE*%';
  assert v = E'DEFAULT COMPANY=12\nLANGUAGE=2', 'hand-off lines: ' || coalesce(v, '<null>');
end $$;
delete from tresk.tresk_session where name like '*BDE*%';
do $$
begin
  assert (select count(*) from tresk.tresk_session where name like '*BDE*%') = 0, 'rows left';
end $$;
delete from tresk.tresk_session where name = 'HOST ONLY';

-- Current company.
do $$
begin
  assert pkg_tresk.get_empresa() is null, 'a company before any was set';
end $$;
call pkg_tresk.set_empresa(12);
do $$
begin
  assert pkg_tresk.get_empresa() = 12, 'company 12';
end $$;
call pkg_tresk.set_empresa(1.0::float8);
select pkg_tresk.get_empresa() = 1 as company_from_float \gset
\if :company_from_float
\else
  \warn 'a company bound as a float is not read back'
  select 1/0;
\endif
-- A rolled-back transaction takes its SET with it.
begin;
call pkg_tresk.set_empresa(7);
rollback;
do $$
begin
  assert pkg_tresk.get_empresa() = 1, 'company after rollback';
end $$;

-- Rights: no row allows everything.
do $$
begin
  assert pkg_tresk.get_no_insert() is null and pkg_tresk.get_no_update() is null
     and pkg_tresk.get_no_delete() is null, 'rights without a row';
  assert coalesce(pkg_tresk.get_no_insert(), 0) = 0, 'nvl form';
end $$;

-- Configuration row.
do $$
begin
  assert (select count(*) from tresk.config_tresk) = 1, 'one configuration row';
  assert (select ativa_log_auditoria from tresk.config_tresk) = 1, 'audit log off by default';
end $$;

-- Error messages from real errors (primary text and libpq's full text).
create temporary table t_pai (id integer primary key, nome varchar(5) not null, valor numeric(5, 2));
create temporary table t_filho (id integer primary key, pai integer references t_pai);
insert into t_pai values (1, 'a', 1);
insert into t_filho values (1, 1);

-- esperado_completo: when the full text (with its detail) says more than the primary message.
create temporary table t_caso (comando text, esperado text, esperado_completo text);
insert into t_caso values
  ('insert into t_pai values (1, ''b'', 1)',
   'Registro já cadastrado: já existe um registro com a mesma chave (T_PAI_PKEY).',
   'Registro já cadastrado: já existe um registro com a mesma chave (ID = 1).'),
  ('insert into t_filho values (2, 99)',
   'Registro relacionado não encontrado (T_FILHO_PAI_FKEY).',
   'Registro relacionado não encontrado: o valor informado não existe na tabela T_PAI.');
insert into t_caso (comando, esperado) values
  ('delete from t_pai where id = 1',
   'O registro não pode ser excluído nem alterado: há registros que dependem dele na tabela T_FILHO.'),
  ('insert into t_pai values (2, null, 1)', 'Campo obrigatório não informado: NOME.'),
  ('insert into t_pai values (3, ''abcdefg'', 1)',
   'Texto maior que o tamanho do campo (máximo de 5 caracteres).'),
  ('insert into t_pai values (4, ''a'', 12345)', 'Valor numérico maior que o permitido para o campo.'),
  ('select ''31/02/2020''::date', 'Data inválida: 31/02/2020.'),
  ('select ''abc''::date', 'Data inválida: abc.'),
  ('select to_date(''xx/01/2020'', ''DD/MM/YYYY'')', 'Data inválida.'),
  ('select ''1,5''::numeric', 'Valor numérico inválido: 1,5.'),
  ('select 1 / 0', 'Divisão por zero.'),
  ('select * from tresk.clausula_in_dados', 'Usuário sem permissão para esta operação (CLAUSULA_IN_DADOS).'),
  ('do $x$ begin raise exception ''Período já encerrado!''; end $x$', 'Período já encerrado!'),
  ('call pkg_tresk.set_empresa(1.5)', 'Código de empresa inválido: 1.5');

do $$
declare
  c record;
  v_primaria text;
  v_detalhe text;
  v_estado text;
  v_contexto text;
  v_completa text;
begin
  for c in select * from t_caso loop
    begin
      execute c.comando;
      raise exception 'no error from: %', c.comando using errcode = 'TR001';
    exception when sqlstate 'TR001' then
      raise;
    when others then
      get stacked diagnostics v_primaria = message_text, v_detalhe = pg_exception_detail,
                              v_estado = returned_sqlstate, v_contexto = pg_exception_context;
    end;
    assert pkg_erro.mensagem_erro(v_primaria) = c.esperado,
      format('%s: %s -> %s', c.comando, v_primaria, pkg_erro.mensagem_erro(v_primaria));
    -- The module's own form (primary message, detail on the next line), what libpq shows by
    -- default, and libpq's verbose form with the SQLSTATE.
    v_completa := v_primaria || coalesce(E'\n' || nullif(v_detalhe, ''), '');
    assert pkg_erro.mensagem_erro(v_completa) = coalesce(c.esperado_completo, c.esperado),
      format('%s: %s -> %s', c.comando, v_completa, pkg_erro.mensagem_erro(v_completa));
    v_completa := 'ERROR:  ' || v_primaria || coalesce(E'\nDETAIL:  ' || nullif(v_detalhe, ''), '')
                  || coalesce(E'\nCONTEXT:  ' || nullif(v_contexto, ''), '') || E'\n';
    assert pkg_erro.mensagem_erro(v_completa) = coalesce(c.esperado_completo, c.esperado),
      format('%s: %s -> %s', c.comando, v_completa, pkg_erro.mensagem_erro(v_completa));
    v_completa := 'ERROR:  ' || v_estado || ': ' || v_primaria
                  || coalesce(E'\nDETAIL:  ' || nullif(v_detalhe, ''), '') || E'\n';
    assert pkg_erro.mensagem_erro(v_completa) = coalesce(c.esperado_completo, c.esperado),
      format('%s: %s -> %s', c.comando, v_completa, pkg_erro.mensagem_erro(v_completa));
  end loop;
end $$;

do $$
begin
  assert pkg_erro.mensagem_erro('deadlock detected') like '%deadlock%', 'deadlock';
  assert pkg_erro.mensagem_erro('canceling statement due to lock timeout')
         = 'O registro está bloqueado por outro usuário. Tente novamente em instantes.', 'lock timeout';
  assert pkg_erro.mensagem_erro(E'server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally\n')
         like 'A conexão com o banco de dados foi perdida.%', 'connection lost';
  assert pkg_erro.mensagem_erro('no connection to the server') like 'A conexão%', 'no connection';
  -- Texts it does not know, the module's own among them, come back unchanged.
  assert pkg_erro.mensagem_erro('Tipo de dado inválido!') = 'Tipo de dado inválido!', 'module text';
  assert pkg_erro.mensagem_erro(E'ERROR:  something new\n') = E'ERROR:  something new\n', 'unknown';
  assert pkg_erro.mensagem_erro(null) is null, 'null';
end $$;

-- Scratch lists: a fresh session sees nothing, then exactly what it put in, in every column.
do $$
begin
  assert (select count(*) from tresk.clausula_in) = 0, 'a new session sees rows';
end $$;
delete from tresk.clausula_in where chave = 2;
insert into tresk.clausula_in (chave, numero) values (2, '10');
insert into tresk.clausula_in (chave, numero) values (2, 20.5);
insert into tresk.clausula_in (chave, data) values (3, '31/12/2024');
insert into tresk.clausula_in (chave, data) values (3, '01/02/2024 10:20:30');
insert into tresk.clausula_in (chave, caracter) values (4, 'SP');
update tresk.clausula_in set caracter = 'RJ' where chave = 4;
do $$
begin
  assert (select array_agg(numero order by numero) from tresk.clausula_in where chave = 2)
         = array[10, 20.5]::numeric[], 'key 2';
  assert (select array_agg(data order by data) from tresk.clausula_in where chave = 3)
         = array['2024-02-01 10:20:30', '2024-12-31 00:00:00']::timestamp[], 'key 3';
  assert (select caracter from tresk.clausula_in where chave = 4) = 'RJ', 'key 4';
end $$;
-- A first use that is rolled back leaves the session able to start again.
begin;
delete from tresk.clausula_in;
rollback;
delete from tresk.clausula_in;
do $$
begin
  assert (select count(*) from tresk.clausula_in) = 0, 'rows left after delete';
end $$;

\echo tresk_shared: all checks passed
