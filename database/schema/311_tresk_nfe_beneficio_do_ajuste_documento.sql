-- IND_BENEFICIO of a document's adjustment (the last field of C197 and D197 from layout 021 on),
-- as the adjustment was recorded: a closed month writes the records it was filed with, whatever
-- its codes' settings become. An adjustment stored without one takes its code's setting of that
-- moment; the adjustments stored before this column existed take their code's setting of now.
-- Safe to apply again.
set local role tresk;
\ir lib/tabela.sql

create or replace function tresk_nfe.beneficio_do_ajuste()
  returns trigger
  language plpgsql
as $$
begin
  if new.ind_beneficio is null then
    new.ind_beneficio := tresk_fis.ind_beneficio_ajuste(substr(new.cod_ajuste, 1, 10));
  end if;
  return new;
end
$$;

call pg_temp.colunas('tresk_nfe.nota_fiscal_ajuste',
                     'ind_beneficio varchar(1) check (ind_beneficio in (''0'', ''1'', ''2'', ''3'', ''9''))');

update tresk_nfe.nota_fiscal_ajuste
   set ind_beneficio = tresk_fis.ind_beneficio_ajuste(substr(cod_ajuste, 1, 10))
 where ind_beneficio is null;
alter table tresk_nfe.nota_fiscal_ajuste alter column ind_beneficio set not null;
drop trigger if exists ajuste_toma_beneficio on tresk_nfe.nota_fiscal_ajuste;
create trigger ajuste_toma_beneficio before insert or update on tresk_nfe.nota_fiscal_ajuste
  for each row execute function tresk_nfe.beneficio_do_ajuste();
