-- Adjustment history codes of the ICMS and IPI apportionments. Every adjustment line points at
-- one; its tipo and estorno give the line's group in the summaries and books:
--   D/0 other debits, C/1 reversals of credits, C/0 other credits, D/1 reversals of debits,
--   E/0 deductions; an ICMS code with extra_apuracao 1 is paid or due outside the apportionment.
-- Maintained by the suite's registry windows; the module only reads them.
-- Safe to apply again.

set local role tresk;
\ir lib/tabela.sql

call pg_temp.tabela('tresk_fis.historico_icms', $$
  id_historico_icms numeric(10) primary key, descricao varchar(200) not null,
  descricao_fundamentacao_legal varchar(500),
  -- 'T' codes carry the state funds' informative lines (record E115)
  tipo varchar(1) not null check (tipo in ('C', 'D', 'E', 'T')),
  estorno numeric(1) not null default 0 check (estorno in (0, 1)),
  extra_apuracao numeric(1) not null default 0 check (extra_apuracao in (0, 1)),
  efd_gia numeric(1) not null default 1 check (efd_gia in (0, 1)), -- goes to EFD and GIA
  dief numeric(1) not null default 0 check (dief in (0, 1)), -- a DIEF code, left out of the GIA
  -- GIA sub-item (2.18 = sheet 2, item 18); its value picks the reimbursement table
  codigo_subitem numeric(5, 2),
  -- The code of EFD table 5.1.1 usually booked with this history. Not read by the windows
  -- (each line carries its own codigo_ajuste); kept so the registry and the demo data can
  -- show which state code a history stands for.
  codigo_ajuste varchar(10)
$$);
create index if not exists historico_icms_tipo on tresk_fis.historico_icms (tipo, estorno);

call pg_temp.tabela('tresk_fis.historico_ipi', $$
  id_historico_ipi numeric(10) primary key, descricao varchar(200) not null,
  descricao_fundamentacao_legal varchar(500),
  tipo varchar(1) not null check (tipo in ('C', 'D', 'E')),
  estorno numeric(1) not null default 0 check (estorno in (0, 1)),
  extra_apuracao numeric(1) not null default 0 check (extra_apuracao in (0, 1)),
  efd_gia numeric(1) not null default 1 check (efd_gia in (0, 1)),
  dief numeric(1) not null default 0 check (dief in (0, 1)), codigo_subitem numeric(5, 2),
  -- The code of the IPI adjustment table (record E530) usually booked with this history.
  codigo_ajuste varchar(3)
$$);

-- The EFD settings of an ICMS adjustment code (tables 5.1.1, 5.3 and the state tables of C197,
-- D197, E111 and E220). ind_beneficio: the field IND_BENEFICIO of those records from layout 021
-- on, which the documents do not tell; a code without a row takes the default 0. For the
-- apportionment's adjustment lines it is only the suggestion a new line starts from: each line
-- keeps its own (310_tresk_fis_beneficio_do_lancamento.sql), and the entry window makes the
-- indicator a clerk chooses the code's suggestion from then on.
call pg_temp.tabela('tresk_fis.codigo_ajuste_efd', $$
  codigo_ajuste varchar(10) primary key, descricao varchar(200),
  ind_beneficio varchar(1) not null default '0' check (ind_beneficio in ('0', '1', '2', '3', '9'))
$$, '', 'select, insert, update');

create or replace function tresk_fis.ind_beneficio_ajuste(p_codigo_ajuste varchar)
  returns varchar
  language sql stable parallel safe
as $$
  select coalesce((select c.ind_beneficio from tresk_fis.codigo_ajuste_efd c
                    where c.codigo_ajuste = p_codigo_ajuste), '0')
$$;
grant execute on function tresk_fis.ind_beneficio_ajuste(varchar) to tresk_user;
