-- IND_BENEFICIO of the adjustments a closed month's documents give by their items (rate
-- difference, presumed credit, ICMS relief, FUNDERSUL in C197/D197 from layout 021 on): the
-- codes' settings as the month was closed, kept with the month, so that it writes the records it
-- was filed with whatever the settings become. Only the codes set to something other than '0'
-- are kept; any other code was '0' then (a code without a row is '0'). Closing fills them, in
-- the statement that closes; reopening clears them. The months closed before this table existed
-- take their codes' settings of now. Safe to apply again.
set local role tresk;
\ir lib/tabela.sql

call pg_temp.tabela('tresk_fis.apuracao_icms_beneficio', $$
  id_apuracao_icms numeric(15) not null references tresk_fis.apuracao_icms (id_apuracao_icms) on delete cascade,
  codigo_ajuste varchar(10) not null,
  primary key (id_apuracao_icms, codigo_ajuste)
$$, $$
  ind_beneficio varchar(1) not null check (ind_beneficio in ('1', '2', '3', '9'))
$$, 'select, insert, delete');

create or replace function tresk_fis.guarda_beneficio_do_mes()
  returns trigger
  language plpgsql
as $$
begin
  if new.data_fechamento is null and new.usuario_fechamento is null then
    delete from tresk_fis.apuracao_icms_beneficio where id_apuracao_icms = new.id_apuracao_icms;
  elsif tg_op = 'INSERT' or (old.data_fechamento is null and old.usuario_fechamento is null) then
    insert into tresk_fis.apuracao_icms_beneficio (id_apuracao_icms, codigo_ajuste, ind_beneficio)
    select new.id_apuracao_icms, c.codigo_ajuste, c.ind_beneficio
      from tresk_fis.codigo_ajuste_efd c
     where c.ind_beneficio <> '0'
    on conflict do nothing;
  end if;
  return null;
end
$$;

-- The setting of the code for the month: as the month was closed, or the code's own while open.
create or replace function tresk_fis.ind_beneficio_ajuste(p_id_apuracao_icms numeric, p_codigo_ajuste varchar)
  returns varchar
  language sql stable parallel safe
as $$
  select case when exists (select 1 from tresk_fis.apuracao_icms a
                            where a.id_apuracao_icms = p_id_apuracao_icms
                              and (a.data_fechamento is not null or a.usuario_fechamento is not null))
              then coalesce((select k.ind_beneficio from tresk_fis.apuracao_icms_beneficio k
                              where k.id_apuracao_icms = p_id_apuracao_icms
                                and k.codigo_ajuste = p_codigo_ajuste), '0')
              else tresk_fis.ind_beneficio_ajuste(p_codigo_ajuste) end
$$;
grant execute on function tresk_fis.ind_beneficio_ajuste(numeric, varchar) to tresk_user;

insert into tresk_fis.apuracao_icms_beneficio (id_apuracao_icms, codigo_ajuste, ind_beneficio)
select a.id_apuracao_icms, c.codigo_ajuste, c.ind_beneficio
  from tresk_fis.apuracao_icms a
  join tresk_fis.codigo_ajuste_efd c on c.ind_beneficio <> '0'
 where a.data_fechamento is not null or a.usuario_fechamento is not null
on conflict do nothing;

drop trigger if exists mes_guarda_beneficio on tresk_fis.apuracao_icms;
create trigger mes_guarda_beneficio
  after insert or update of data_fechamento, usuario_fechamento on tresk_fis.apuracao_icms
  for each row execute function tresk_fis.guarda_beneficio_do_mes();
