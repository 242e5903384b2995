-- Package tresk_fis.pkg_apuracao_icms, its layout-code functions: which layout of the EFD
-- ICMS/IPI, the PGVAT and the DIEF a period starting on a given date is declared in. The period
-- list shows them (VERSAO_EFD, VERSAO_PGVAT, VERSAO_DIEF) and the detail window picks the
-- generator window by them. The computation members of the package live in their own files.
-- Safe to apply again.

set local role tresk;

grant usage on schema pkg_apuracao_icms to tresk_user;

-- Each function exists for date, timestamp and timestamptz arguments: the period's start is a
-- date, the DIEF call passes it truncated (a timestamp) and a date typed as text reaches the
-- timestamptz form, the type PostgreSQL prefers for untyped literals. A time of day does not
-- matter; a timestamptz counts in the session's time zone.

------------------------------------------------------------------------------------------------
-- EFD ICMS/IPI: the code of the layout in force on the date, from the published layout history:
-- 002 for 2009, 003 2010, 004 2011, 005 1 January to 30 June 2012, 006 from 1 July 2012, then one
-- code a year, 007 for 2013 up to 018 for 2024, 019 for 2025, 020 for 2026, and 021 from
-- 1 January 2027 on. Null before 2009 (no EFD) and for a null date.
------------------------------------------------------------------------------------------------

create or replace function pkg_apuracao_icms.buscaversaoefdfiscal(p_data_inicial date)
  returns varchar
  language sql immutable parallel safe
as $$
  select case
           when p_data_inicial is null or p_data_inicial < date '2009-01-01' then null
           when p_data_inicial < date '2010-01-01' then '002'
           when p_data_inicial < date '2011-01-01' then '003'
           when p_data_inicial < date '2012-01-01' then '004'
           when p_data_inicial < date '2012-07-01' then '005'
           when p_data_inicial < date '2013-01-01' then '006'
           -- 2013 -> 007, ..., 2024 -> 018
           when p_data_inicial < date '2025-01-01'
             then lpad((extract(year from p_data_inicial)::integer - 2006)::text, 3, '0')
           when p_data_inicial < date '2026-01-01' then '019'
           when p_data_inicial < date '2027-01-01' then '020'
           else '021'
         end
$$;

------------------------------------------------------------------------------------------------
-- PGVAT: one layout, "01", the only code for which the detail window opens the PGVAT window.
-- Null for a null date.
------------------------------------------------------------------------------------------------

create or replace function pkg_apuracao_icms.buscaversaopgvat(p_data_inicial date)
  returns varchar
  language sql immutable parallel safe
as $$ select case when p_data_inicial is not null then '01' end $$;

------------------------------------------------------------------------------------------------
-- DIEF: the declaration's layout is that of its year, an eight-character code "DIEF" + year
-- ("DIEF2025"), which the DIEF window shows beside its answers. Null for a null date.
------------------------------------------------------------------------------------------------

create or replace function pkg_apuracao_icms.buscaversaodief(p_data_inicial date)
  returns varchar
  language sql immutable parallel safe
as $$ select 'DIEF' || lpad(extract(year from p_data_inicial)::integer::text, 4, '0') $$;

------------------------------------------------------------------------------------------------
-- The timestamp and timestamptz forms of each function read its date form.
------------------------------------------------------------------------------------------------

do $do$
declare
  v_funcao text;
  v_tipo   text;
begin
  foreach v_funcao in array array['buscaversaoefdfiscal', 'buscaversaopgvat', 'buscaversaodief'] loop
    foreach v_tipo in array array['timestamp', 'timestamptz'] loop
      execute format($f$create or replace function pkg_apuracao_icms.%1$s(p_data_inicial %2$s)
                          returns varchar
                          language sql %3$s parallel safe
                        as $b$ select pkg_apuracao_icms.%1$s(p_data_inicial::date) $b$$f$,
                     v_funcao, v_tipo, case v_tipo when 'timestamp' then 'immutable' else 'stable' end);
    end loop;
  end loop;
end
$do$;

-- The situation record C100 of a layout declares for a document's stored one: from layout 021 a
-- credit note that reduces values or quantities (purpose 5) is 09, or 10 when booked late. The
-- 021 file and the period window's document grids both read it.
create or replace function pkg_apuracao_icms.situacao_c100(p_cod_sit text, p_nota_de_reducao boolean,
                                                           p_leiaute text)
  returns text
  language sql immutable parallel safe
as $$
  select case when p_cod_sit in ('00', '01') and p_leiaute >= '021' and p_nota_de_reducao
              then case p_cod_sit when '01' then '10' else '09' end
              else p_cod_sit end
$$;

grant execute on function
  pkg_apuracao_icms.situacao_c100(text, boolean, text),
  pkg_apuracao_icms.buscaversaoefdfiscal(date), pkg_apuracao_icms.buscaversaoefdfiscal(timestamp),
  pkg_apuracao_icms.buscaversaoefdfiscal(timestamptz),
  pkg_apuracao_icms.buscaversaopgvat(date), pkg_apuracao_icms.buscaversaopgvat(timestamp),
  pkg_apuracao_icms.buscaversaopgvat(timestamptz),
  pkg_apuracao_icms.buscaversaodief(date), pkg_apuracao_icms.buscaversaodief(timestamp),
  pkg_apuracao_icms.buscaversaodief(timestamptz)
  to tresk_user;
