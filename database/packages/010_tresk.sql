-- Packages of schema tresk: pkg_tresk (current company, user rights), pkg_erro (messages for
-- database errors) and the session set-up procedure tresk.set_nls_parameters.
-- Safe to apply again.

set local role tresk;

grant usage on schema pkg_tresk, pkg_erro to tresk_user;

------------------------------------------------------------------------------------------------
-- pkg_tresk
------------------------------------------------------------------------------------------------

-- The session's current company lives in the setting tresk.empresa. Like any SET it is undone
-- when the transaction that made it rolls back.
create or replace procedure pkg_tresk.set_empresa(p_empresa numeric)
  language plpgsql
as $$
begin
  if p_empresa is not null and p_empresa <> trunc(p_empresa) then
    raise exception 'Código de empresa inválido: %', p_empresa;
  end if;
  perform set_config('tresk.empresa', coalesce(p_empresa::integer::text, ''), false);
end
$$;

-- The module binds the company as a floating-point number; a parameter typed float8 does not
-- reach a numeric argument without a cast, so that form gets its own entry.
create or replace procedure pkg_tresk.set_empresa(p_empresa double precision)
  language sql
as $$
  call pkg_tresk.set_empresa(p_empresa::numeric)
$$;

-- SQL so that the planner inlines it: "CODIGO_EMPRESA = pkg_tresk.get_empresa()" becomes an
-- index condition.
create or replace function pkg_tresk.get_empresa()
  returns integer
  language sql stable parallel safe
as $$
  select nullif(current_setting('tresk.empresa', true), '')::integer
$$;

-- Rights of the connected user. session_user, not current_user: clients work after
-- SET ROLE tresk_user.
do $do$
declare
  v_direito text;
begin
  foreach v_direito in array array['no_insert', 'no_update', 'no_delete'] loop
    execute format($f$create or replace function pkg_tresk.get_%1$s()
                        returns numeric
                        language sql stable parallel safe
                      as $b$
  select d.%1$s from tresk.usuario_direito d where lower(d.usuario) = lower(session_user::text)
$b$$f$, v_direito);
  end loop;
end
$do$;

grant execute on procedure pkg_tresk.set_empresa(numeric), pkg_tresk.set_empresa(double precision)
  to tresk_user;
grant execute on function pkg_tresk.get_empresa(), pkg_tresk.get_no_insert(),
  pkg_tresk.get_no_update(), pkg_tresk.get_no_delete() to tresk_user;

------------------------------------------------------------------------------------------------
-- pkg_erro
------------------------------------------------------------------------------------------------

-- The message shown to the user for a raw error text. Takes the bare primary message as well
-- as libpq's full text ("ERROR:  [SQLSTATE: ]message", then DETAIL/HINT/CONTEXT lines).
-- A message raised by the suite's own code (RAISE EXCEPTION, SQLSTATE P0001) is returned as
-- its text; a text not recognised is returned unchanged.
create or replace function pkg_erro.mensagem_erro(p_mensagem text)
  returns text
  language plpgsql immutable parallel safe
as $$
declare
  v_primaria text;
  v_estado   text;
  v_detalhe  text;
  v_contexto text;
  v_texto    text;   -- primary message and detail, for matching
  v_mensagem text;
  m          text[];
begin
  if p_mensagem is null or btrim(p_mensagem) = '' then
    return p_mensagem;
  end if;

  m := regexp_match(p_mensagem,
         '^\s*(?:ERROR|ERRO|FATAL|PANIC|PÂNICO):\s+(?:([0-9A-Z]{5}):\s+)?([^\n]*)');
  if m is not null then
    v_estado := m[1];
    v_primaria := btrim(m[2]);
    v_detalhe := (regexp_match(p_mensagem, '^(?:DETAIL|DETALHE):\s+([^\n]*)', 'n'))[1];
    v_contexto := (regexp_match(p_mensagem, '^(?:CONTEXT|CONTEXTO):\s+(.*)$', 'n'))[1];
    if v_estado = 'P0001' or v_contexto ~ '\mat RAISE\M' then
      return v_primaria;
    end if;
  else
    v_primaria := btrim(p_mensagem);
  end if;
  v_texto := v_primaria || coalesce(E'\n' || v_detalhe, '');

  -- Unique key
  m := regexp_match(v_texto, 'duplicate key value violates unique constraint "([^"]+)"');
  if m is not null or v_estado = '23505' then
    -- The detail names the key columns and values; without it the constraint will do.
    m := coalesce(regexp_match(v_texto, 'Key \((.+)\)=\((.*)\) already exists'),
                  array[m[1], null]);
    return 'Registro já cadastrado: já existe um registro com a mesma chave ('
           || upper(coalesce(m[1], '?')) || coalesce(' = ' || m[2], '') || ').';
  end if;

  -- Foreign key, a referenced row being deleted or changed
  m := regexp_match(v_texto,
         'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
  if m is not null then
    return 'O registro não pode ser excluído nem alterado: há registros que dependem dele na tabela '
           || upper(m[3]) || '.';
  end if;

  -- Foreign key, a row pointing at something missing
  m := regexp_match(v_texto, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
  if m is not null then
    v_detalhe := (regexp_match(v_texto, 'is not present in table "([^"]+)"'))[1];
    if v_detalhe is not null then
      return 'Registro relacionado não encontrado: o valor informado não existe na tabela '
             || upper(v_detalhe) || '.';
    end if;
    return 'Registro relacionado não encontrado (' || upper(m[2]) || ').';
  end if;

  -- Not null
  m := regexp_match(v_texto, 'null value in column "([^"]+)"(?: of relation "([^"]+)")? violates not-null constraint');
  if m is not null then
    return 'Campo obrigatório não informado: ' || upper(m[1]) || '.';
  end if;

  -- Text too long
  m := regexp_match(v_texto, 'value too long for type (?:character varying|character|varchar|bpchar)\((\d+)\)');
  if m is not null then
    return 'Texto maior que o tamanho do campo (máximo de ' || m[1] || ' caracteres).';
  end if;

  -- Number too large
  if v_texto ~ 'numeric field overflow|value overflows numeric format|(?:smallint|integer|bigint) out of range|is out of range for type (?:smallint|integer|bigint|real|double precision)'
     or v_estado = '22003' then
    return 'Valor numérico maior que o permitido para o campo.';
  end if;

  -- Dates
  m := regexp_match(v_texto, 'invalid input syntax for type (?:date|timestamp|timestamp without time zone|timestamp with time zone|time without time zone|time): "([^"]*)"');
  if m is null then
    m := regexp_match(v_texto, 'date/time field value out of range: "([^"]*)"');
  end if;
  if m is not null then
    return 'Data inválida: ' || m[1] || '.';
  end if;
  if v_texto ~ 'date/time field value out of range|date out of range|timestamp out of range|invalid value "[^"]*" for "(?:DD|MM|YYYY|YY|HH24|MI|SS)"'
     or v_estado in ('22007', '22008') then
    return 'Data inválida.';
  end if;

  -- Other bad input
  m := regexp_match(v_texto, 'invalid input syntax for type (?:numeric|integer|smallint|bigint|real|double precision): "([^"]*)"');
  if m is not null then
    return 'Valor numérico inválido: ' || m[1] || '.';
  end if;
  if v_texto ~ 'division by zero' or v_estado = '22012' then
    return 'Divisão por zero.';
  end if;
  m := regexp_match(v_texto, 'violates check constraint "([^"]+)"');
  if m is not null then
    return 'Valor não permitido para o registro (' || upper(m[1]) || ').';
  end if;

  -- Concurrency: the first case whose text or state matches
  select c.mensagem into v_mensagem
    from (values (1, 'deadlock detected', '40P01',
                  'A operação foi cancelada por um conflito com outro usuário (deadlock). Tente novamente.'),
                 (2, 'lock timeout|could not obtain lock', '55P03',
                  'O registro está bloqueado por outro usuário. Tente novamente em instantes.'),
                 (3, 'could not serialize access', '40001',
                  'O registro foi alterado por outro usuário ao mesmo tempo. Tente novamente.'),
                 (4, 'statement timeout', null, 'A operação excedeu o tempo limite e foi cancelada.'))
         as c (ordem, padrao, estado, mensagem)
   where v_texto ~ c.padrao or v_estado = c.estado
   order by c.ordem
   limit 1;
  if v_mensagem is not null then
    return v_mensagem;
  end if;

  -- Rights
  m := regexp_match(v_texto, 'permission denied for (?:table|view|sequence|schema|function|procedure|relation|database|materialized view) ([^\s]+)');
  if m is not null then
    return 'Usuário sem permissão para esta operação (' || upper(m[1]) || ').';
  end if;
  if v_texto ~ 'permission denied|must be owner of|must be superuser' or v_estado = '42501' then
    return 'Usuário sem permissão para esta operação.';
  end if;

  -- Connection
  if v_texto ~* 'server closed the connection unexpectedly|no connection to the server|terminating connection|could not connect to server|connection to server .* failed|could not (?:receive|send) data (?:from|to) server|SSL SYSCALL error|connection not open|the database system is (?:shutting down|starting up)'
     or v_estado like '08%' or v_estado in ('57P01', '57P02', '57P03') then
    return 'A conexão com o banco de dados foi perdida. Feche o sistema e conecte-se novamente.';
  end if;

  return p_mensagem;
end
$$;

grant execute on function pkg_erro.mensagem_erro(text) to tresk_user;

------------------------------------------------------------------------------------------------
-- Session set-up
------------------------------------------------------------------------------------------------

-- What a session of the module expects: 'DD/MM/YYYY' texts read as dates and dates shown as
-- ISO, intervals in the default style, floats shown exactly (shortest text that reads back).
-- The time zone is the host's.
create or replace procedure tresk.set_nls_parameters()
  language plpgsql
as $$
begin
  perform set_config('datestyle', 'ISO, DMY', false);
  perform set_config('intervalstyle', 'postgres', false);
  perform set_config('extra_float_digits', '1', false);
end
$$;

grant execute on procedure tresk.set_nls_parameters() to tresk_user;
