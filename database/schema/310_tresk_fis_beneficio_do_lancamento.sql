-- IND_BENEFICIO of an ICMS or ICMS ST adjustment line (the last field of E111 and E220 from
-- layout 021 on), as the line was entered: a closed month writes the records it was filed with,
-- whatever its codes' settings or a later month's lines become. A line stored without one takes
-- its adjustment code's setting of that moment; the lines stored before this column existed take
-- their code's setting of now. Safe to apply again.
set local role tresk;
\ir lib/tabela.sql

create or replace function tresk_fis.beneficio_do_lancamento()
  returns trigger
  language plpgsql
as $$
begin
  if new.ind_beneficio is null then
    new.ind_beneficio := tresk_fis.ind_beneficio_ajuste(new.codigo_ajuste);
  end if;
  return new;
end
$$;

call pg_temp.colunas('tresk_fis.apuracao_icms_item',
                     'ind_beneficio varchar(1) check (ind_beneficio in (''0'', ''1'', ''2'', ''3'', ''9''))');
call pg_temp.colunas('tresk_fis.apuracao_icms_st_item',
                     'ind_beneficio varchar(1) check (ind_beneficio in (''0'', ''1'', ''2'', ''3'', ''9''))');

do $$
declare
  v_tabela text;
begin
  foreach v_tabela in array array['tresk_fis.apuracao_icms_item', 'tresk_fis.apuracao_icms_st_item'] loop
    execute format('update %s set ind_beneficio = tresk_fis.ind_beneficio_ajuste(codigo_ajuste)
                     where ind_beneficio is null', v_tabela);
    execute format('alter table %s alter column ind_beneficio set not null', v_tabela);
    execute format('drop trigger if exists lancamento_toma_beneficio on %s', v_tabela);
    execute format('create trigger lancamento_toma_beneficio before insert or update on %s
                      for each row execute function tresk_fis.beneficio_do_lancamento()', v_tabela);
  end loop;
end
$$;
