-- Compares the document views, and their copies' form, with an earlier definition of the views,
-- row for row and column for column (every column, NULLs equal to NULLs, each row as many times
-- as it stands): the proof that a rewrite of the views leaves every reader's rows as they were.
--   psql -X -v ON_ERROR_STOP=1 -v antes=SCHEMA -f database/checks/nota_views_compare.sql DBNAME
-- SCHEMA holds the earlier v_nota_saida_icms and v_nota_entrada_icms (e.g. the earlier file
-- applied with its view names moved into that schema). Fails on the first difference.

select set_config('nota_views.antes', :'antes', false);

do $do$
declare
  par text[];
  visao text;
  anterior text;
  antes text := current_setting('nota_views.antes');
  colunas text;
  n_antes bigint;
  so_antes bigint;
  so_agora bigint;
begin
  foreach par slice 1 in array array[['v_nota_saida_icms', 'v_nota_saida_icms'],
                                     ['v_nota_saida_icms_copia', 'v_nota_saida_icms'],
                                     ['v_nota_entrada_icms', 'v_nota_entrada_icms'],
                                     ['v_nota_entrada_icms_copia', 'v_nota_entrada_icms']] loop
    visao := par[1];
    anterior := par[2];
    if exists (select a.attnum, a.attname, a.atttypid, a.atttypmod, a.attcollation
                 from pg_attribute a
                where a.attrelid = format('tresk_fis.%I', visao)::regclass and a.attnum > 0 and not a.attisdropped
               except
               select a.attnum, a.attname, a.atttypid, a.atttypmod, a.attcollation
                 from pg_attribute a
                where a.attrelid = format('%I.%I', antes, anterior)::regclass and a.attnum > 0 and not a.attisdropped)
       or exists (select a.attnum, a.attname, a.atttypid, a.atttypmod, a.attcollation
                    from pg_attribute a
                   where a.attrelid = format('%I.%I', antes, anterior)::regclass and a.attnum > 0 and not a.attisdropped
                  except
                  select a.attnum, a.attname, a.atttypid, a.atttypmod, a.attcollation
                    from pg_attribute a
                   where a.attrelid = format('tresk_fis.%I', visao)::regclass and a.attnum > 0 and not a.attisdropped) then
      raise exception '%: the columns (names, order, types) differ', visao;
    end if;
    select string_agg(format('%I', a.attname), ', ' order by a.attnum) into colunas
      from pg_attribute a
     where a.attrelid = format('tresk_fis.%I', visao)::regclass and a.attnum > 0 and not a.attisdropped;
    execute format('select count(*) from %I.%I', antes, anterior) into n_antes;
    execute format('select count(*) from (select %s from tresk_fis.%I except all select %s from %I.%I) x',
                   colunas, visao, colunas, antes, anterior) into so_agora;
    execute format('select count(*) from (select %s from %I.%I except all select %s from tresk_fis.%I) x',
                   colunas, antes, anterior, colunas, visao) into so_antes;
    raise notice '%: % rows before, % only now, % only before', visao, n_antes, so_agora, so_antes;
    if so_agora <> 0 or so_antes <> 0 then
      raise exception '%: the rows differ', visao;
    end if;
  end loop;
end
$do$;
