-- DIEF (Pará's economic and fiscal information declaration): the revenue codes of annex III,
-- the period's annex III lines, the accountant columns of the fiscal-year configuration, the
-- apportionment view the declaration reads and the address splitter of record 88-10.
-- Safe to apply again.

set local role tresk;
\ir lib/tabela.sql

-- Revenue codes of annex III (tax due in the month by revenue code).
call pg_temp.tabela('tresk_fis.dief_outras_obrigacoes', $$
  id_dief_outras_obrigacoes numeric(10) primary key, codigo numeric(4) not null unique,
  descricao varchar(200) not null
$$);

-- Annex III lines of a period; valor_total = valor - ressarcimento, kept by the window.
call pg_temp.tabela('tresk_fis.dief_anexo_iii', $$
  id_dief_anexo_iii numeric(15) primary key,
  id_apuracao_icms numeric(15) not null references tresk_fis.apuracao_icms (id_apuracao_icms) on delete cascade,
  id_dief_outras_obrigacoes numeric(10) not null references tresk_fis.dief_outras_obrigacoes,
  valor numeric(15, 2) not null, ressarcimento numeric(15, 2) not null default 0,
  valor_total numeric(15, 2)
$$, p_direitos => 'select, insert, update, delete');
create index if not exists dief_anexo_iii_apuracao on tresk_fis.dief_anexo_iii (id_apuracao_icms);
grant usage, select on sequence tresk_fis.sq_dief_anexo_iii to tresk_user;

-- The accountant's contact, proposed by the DIEF window for a first declaration.
call pg_temp.colunas('tresk_fis.configuracao_exercicio', $$
  contador_email varchar(100), contador_fone varchar(20), contador_uf varchar(2)
$$);

-- The ICMS apportionment of a period in the terms of the DIEF (records 88-18 to 88-20). The
-- "other" amounts are what the period's totals hold beyond documents, reversals and the balance
-- brought forward.
create or replace view tresk_fis.v_apuracao_dief as
select a.id_apuracao_icms,
       coalesce(a.valor_saida, 0)                                        as valor_imposto_icms_debito,
       coalesce(a.total_debito, 0) - coalesce(a.valor_saida, 0)
         - coalesce(a.estorno_credito, 0)                                as outros_debitos_icms,
       coalesce(a.estorno_credito, 0)                                    as estornos_credito_icms,
       coalesce(a.total_debito, 0)                                       as total_debito_imposto_icms,
       coalesce(a.valor_entrada, 0)                                      as valor_imposto_icms_credito,
       coalesce(a.estorno_debito, 0)                                     as estornos_debito_icms,
       coalesce(a.total_credito, 0) - coalesce(a.valor_entrada, 0) - coalesce(a.estorno_debito, 0)
         - coalesce(a.saldo_credor_periodo_anterior, 0)                  as outros_credito_icms,
       coalesce(a.total_credito, 0) - coalesce(a.valor_entrada, 0) - coalesce(a.estorno_debito, 0)
         - coalesce(a.saldo_credor_periodo_anterior, 0)                  as outros_credito_icms_anexoiii,
       coalesce(a.saldo_credor_periodo_anterior, 0)                      as saldo_credor_icms,
       coalesce(a.total_credito, 0)                                      as total_credito_imposto_icms,
       coalesce(a.saldo_devedor, 0)                                      as saldo_devedor_icms,
       coalesce(a.deducao, 0)                                            as deducao_icms,
       coalesce(a.imposto_recolher, 0)                                   as imposto_recolher_icms,
       coalesce(a.saldo_credor_transportar, 0)                           as saldocr_trans_seguinte_icms
  from tresk_fis.apuracao_icms a;
grant select on tresk_fis.v_apuracao_dief to tresk_user;

-- One part of an address typed as "<type> <name>, <number>": 'T' the street type (first word
-- when it is a known type), 'L' the name, 'N' the number (what follows the first comma).
create or replace function tresk_fis.formata_logradouro(p_endereco varchar, p_parte varchar)
  returns varchar
  language sql immutable parallel safe
as $$
  with partes as (
    select btrim(split_part(coalesce(p_endereco, ''), ',', 1)) as rua,
           btrim(substr(coalesce(p_endereco, ''), nullif(strpos(coalesce(p_endereco, ''), ','), 0) + 1)) as numero
  ), tipo as (
    select rua, numero, upper(split_part(rua, ' ', 1)) as primeira
      from partes
  ), classe as (
    select rua, numero,
           case primeira
             when 'RUA' then 'RUA' when 'R' then 'RUA' when 'R.' then 'RUA'
             when 'AVENIDA' then 'AV' when 'AV' then 'AV' when 'AV.' then 'AV'
             when 'TRAVESSA' then 'TV' when 'TV' then 'TV' when 'TV.' then 'TV'
             when 'RODOVIA' then 'ROD' when 'ROD' then 'ROD' when 'ROD.' then 'ROD'
             when 'ESTRADA' then 'EST' when 'PRACA' then 'PCA' when 'PRAÇA' then 'PCA'
             when 'ALAMEDA' then 'AL' when 'PASSAGEM' then 'PSG' when 'VILA' then 'VL'
           end as tipo
      from tipo
  )
  select case upper(p_parte)
           when 'T' then coalesce(tipo, '')
           when 'L' then case when tipo is null then rua
                              else btrim(substr(rua, length(split_part(rua, ' ', 1)) + 1)) end
           when 'N' then case when strpos(coalesce(p_endereco, ''), ',') = 0 then '' else numero end
         end
    from classe
$$;
grant execute on function tresk_fis.formata_logradouro(varchar, varchar) to tresk_user;

-- Stable, as to_char is: the planner inlines a function only when it is declared no stricter
-- than its body, and a call a row costs more than the row.
-- An amount of the DIEF file: two implied decimals, zero-padded to 14. A missing amount is zero,
-- so that the record keeps its width.
create or replace function tresk_fis.dief_n14(p_valor numeric)
  returns varchar
  language sql stable parallel safe
as $$
  select lpad(replace(to_char(round(coalesce(p_valor, 0), 2), 'FM9999999999999990.00'), '.', ''), 14, '0')
$$;
grant execute on function tresk_fis.dief_n14(numeric) to tresk_user;

-- A CPF or CNPJ of the DIEF file: the digits of a CNPJ, a CPF after three blanks.
create or replace function tresk_fis.dief_cpf_cnpj(p_documento varchar, p_pessoa_fisica boolean)
  returns varchar
  language sql immutable parallel safe
as $$
  select case when p_pessoa_fisica or length(d) < 14 then '   ' || d else d end
    from (select translate(coalesce(p_documento, ''), '-./ ', '') d) x
$$;
grant execute on function tresk_fis.dief_cpf_cnpj(varchar, boolean) to tresk_user;
