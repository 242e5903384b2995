-- Session-local table builders of the schema files (\ir lib/tabela.sql, after set local role).
-- A table is made with its key alone and gets its columns by "add column if not exists", so
-- that a later file adds only the columns it reads and every file can be applied again.

-- The column definitions of a list: split at the commas and line ends outside parentheses and
-- quotes, without the comments. A definition does not span lines.
create function pg_temp.definicoes(p_lista text)
  returns setof text
  language plpgsql immutable as $$
declare
  v_nivel      int := 0;
  v_aspas      boolean := false;
  v_comentario boolean := false;
  v_atual      text := '';
  c            text;
begin
  foreach c in array regexp_split_to_array(p_lista || E'\n', '') loop
    if v_comentario and c <> E'\n' then
      continue;
    end if;
    v_comentario := false;
    if c = '''' then
      v_aspas := not v_aspas;
    elsif not v_aspas and c = '-' and right(v_atual, 1) = '-' then
      v_atual := left(v_atual, -1);
      v_comentario := true;
      continue;
    elsif not v_aspas and c = '(' then
      v_nivel := v_nivel + 1;
    elsif not v_aspas and c = ')' then
      v_nivel := v_nivel - 1;
    elsif not v_aspas and v_nivel = 0 and c in (',', E'\n') then
      if btrim(v_atual) <> '' then
        return next btrim(v_atual);
      end if;
      v_atual := '';
      continue;
    end if;
    v_atual := v_atual || c;
  end loop;
end
$$;

-- Switch columns: numeric(1), 0 or 1.
create function pg_temp.chaves(variadic p_nomes text[])
  returns text
  language sql immutable as $$
  select string_agg(format('%1$s numeric(1) check (%1$s in (0, 1))', n), ', ' order by i)
    from unnest(p_nomes) with ordinality u(n, i)
$$;

-- Adds the columns of p_colunas that the table lacks.
create procedure pg_temp.colunas(p_tabela text, p_colunas text)
  language plpgsql as $$
begin
  execute format('alter table %s %s', p_tabela,
                 (select string_agg('add column if not exists ' || d, ', ')
                    from pg_temp.definicoes(p_colunas) d));
end
$$;

-- The table with its definition (its key, or all of it) and further columns; the users get
-- p_direitos on it.
create procedure pg_temp.tabela(p_tabela text, p_chave text, p_colunas text default '',
                                p_direitos text default 'select')
  language plpgsql as $$
begin
  -- the line end closes a comment the definition may end with
  execute format(E'create table if not exists %s (%s\n)', p_tabela, p_chave);
  if btrim(p_colunas) <> '' then
    call pg_temp.colunas(p_tabela, p_colunas);
  end if;
  execute format('grant %s on %s to tresk_user', p_direitos, p_tabela);
end
$$;
