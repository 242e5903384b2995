-- IND_BENEFICIO kept on each line of an adjustment table as the line was entered (\ir
-- lib/beneficio.sql, after lib/tabela.sql): a line stored without one takes its adjustment
-- code's setting of that moment, the lines stored before the column existed their code's
-- setting of now. The trigger is told the column of the code by its argument.
create or replace function tresk_fis.beneficio_do_codigo()
  returns trigger
  language plpgsql
as $$
begin
  if new.ind_beneficio is null then
    new.ind_beneficio := tresk_fis.ind_beneficio_ajuste(to_jsonb(new) ->> tg_argv[0]);
  end if;
  return new;
end
$$;

-- The column, its values for the lines already stored and the trigger p_gatilho of table
-- p_tabela, whose adjustment code is in column p_codigo.
create procedure pg_temp.guarda_beneficio(p_tabela text, p_codigo text, p_gatilho text)
  language plpgsql as $$
begin
  call pg_temp.colunas(p_tabela, 'ind_beneficio varchar(1) check (ind_beneficio in (''0'', ''1'', ''2'', ''3'', ''9''))');
  execute format('update %s set ind_beneficio = tresk_fis.ind_beneficio_ajuste(%I) where ind_beneficio is null',
                 p_tabela, p_codigo);
  execute format('alter table %s alter column ind_beneficio set not null', p_tabela);
  execute format('drop trigger if exists %I on %s', p_gatilho, p_tabela);
  execute format('create trigger %I before insert or update on %s
                    for each row execute function tresk_fis.beneficio_do_codigo(%L)', p_gatilho, p_tabela, p_codigo);
end
$$;
