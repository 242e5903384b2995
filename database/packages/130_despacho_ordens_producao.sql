-- What the EFD dispatch of the period detail window reads of the production schedules besides
-- what block K reads (the tables come with the schema files): a line's days a schedule may stay
-- open, and a schedule's cancellation and closing. Added here, after every schema file, so that
-- the tables exist whichever file made them. Safe to apply again.

set local role tresk;

-- dias_producao: days a schedule of the line may stay open after its programmed day.
alter table tresk_pcp.linha_producao
  add column if not exists dias_producao numeric(5) default 0;

-- situacao 'C': cancelled; a schedule is open while data_fechamento is null.
alter table tresk_pcp.tabela_pcp
  add column if not exists situacao        varchar(1),
  add column if not exists data_fechamento timestamp(0);
