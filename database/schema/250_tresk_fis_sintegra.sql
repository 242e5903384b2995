-- What the Sintegra file (Convênio ICMS 57/95) reads beyond the documents: the type-88
-- switches of the categories, export declaration data, carriers and transport modalities of
-- the entries (88-T), the cattle reception and weighing (88-ST), the state product codes of the
-- GRF option (88-E), fiscal classifications (record 75), the stock price table (record 74) and
-- the software house of record 88-SF; and the field forms its record queries share.
-- Safe to apply again.

set local role tresk;
\ir lib/tabela.sql
grant usage on schema tresk_pec to tresk_user;

------------------------------------------------------------------------------------------------
-- Switches and data the records read
------------------------------------------------------------------------------------------------

-- Records 88-01 and 88-02 of Mato Grosso do Sul, per category (as the other registro_ switches).
alter table tresk_mat.categoria_nota_entrada add column if not exists registro_88 numeric(1) not null default 0;
alter table tresk_ven.categoria_pedido add column if not exists registro_88 numeric(1) not null default 0;

-- Export declaration (records 85 and 86): the dispatch declaration and its dates, the approval
-- date of the export registration.
call pg_temp.colunas('tresk_ven.invoice',
                     'numero_sd varchar(20), data_sd date, data_aprovacao_documento date');
alter table tresk_ven.ordem_venda add column if not exists pais_destino numeric(6);

-- Fiscal classifications of the materials (NCM of the inventory lines of record 75).
call pg_temp.tabela('tresk_fis.classificacao_fiscal', $$
  id_classificacao_fiscal numeric(10) primary key, codigo_ncm varchar(8), descricao varchar(200)
$$);

-- The price table that values the inventory of record 74, per company. The table belongs to the
-- sales parameters; created here with its columns when this file comes first.
create table if not exists tresk_ven.parametros (
  codigo_empresa                numeric(6) primary key references tresk_fis.empresa (codigo_empresa),
  gerar_contribuicao_fundeinfra numeric(1),
  recolhimento_fundeinfra       varchar(1)
);
alter table tresk_ven.parametros add column if not exists tabela_preco_estoque numeric(10);
grant select on tresk_ven.parametros to tresk_user;

-- Carriers (record 88-T): CNPJ, state, registration and the vehicle they usually send.
call pg_temp.tabela('tresk_ven.transportadora', 'codigo_transportadora numeric(10) primary key', $$
  id_entidade numeric(10), nome varchar(100), cgc varchar(20), uf varchar(2),
  inscricao_estadual varchar(20), placa_veiculo varchar(10), uf_placa varchar(2)
$$);

-- Transport modalities (1 road ...); utiliza_placa 1 when the modality carries a plate.
call pg_temp.tabela('tresk_mat.modalidade_transporte', 'codigo_modalidade_transporte numeric(2) primary key', $$
  descricao varchar(60), utiliza_placa numeric(1) default 0
$$);

-- The purchase note's transport and origin: origem 'F' a livestock purchase, 'E' a livestock
-- entry; situacao 'C' cancelled, 'R' refused; especie 'NFE' an NF-e; tipo_frete 'C' CIF.
call pg_temp.colunas('tresk_mat.nota_entrada', $$
  origem varchar(1), situacao varchar(1) default 'A', especie varchar(10), tipo_frete varchar(1),
  codigo_transportadora numeric(10), codigo_modalidade_transporte numeric(2),
  placa_veiculo varchar(10), uf_placa varchar(2), id_propriedade_rural numeric(10),
  id_ordem_compra_gado numeric(15)
$$);

-- Reception and weighing of a cattle purchase (record 88-ST lists only received, weighed cattle).
call pg_temp.tabela('tresk_pec.recebimento_gado', 'id_recebimento_gado numeric(15) primary key',
                    'id_ordem_compra_gado numeric(15), data_recebimento date');
create index if not exists recebimento_gado_ordem on tresk_pec.recebimento_gado (id_ordem_compra_gado);

call pg_temp.tabela('tresk_pec.pesagem_gado', 'id_pesagem_gado numeric(15) primary key',
                    'id_recebimento_gado numeric(15), peso numeric(15,3)');
create index if not exists pesagem_gado_recebimento on tresk_pec.pesagem_gado (id_recebimento_gado);

-- State product codes of São Paulo's GRF, per material (record 88-E).
call pg_temp.tabela('tresk_fis.produto_sefaz_grf',
                    'codigo_material numeric(10) primary key, codigo_produto_grf varchar(14)');

-- The software house of record 88-SF (one row; without it the record is blanks and zeros).
call pg_temp.tabela('tresk_fis.parametro_sintegra', $$
  id_parametro_sintegra numeric(1) primary key default 1 check (id_parametro_sintegra = 1),
  nome_software_house varchar(100), cnpj_software_house varchar(20), cpf_tecnico varchar(20),
  fone_software_house varchar(20), e_mail_software_house varchar(100)
$$);

------------------------------------------------------------------------------------------------
-- Field forms of the records (all return text; null in, null out, unless said)
------------------------------------------------------------------------------------------------

-- An amount rounded to two decimals in w positions without decimal separator, zeros on the
-- left; a negative amount has its "-" just before the first significant digit (as a blank
-- padded "%w.2f" with its blanks made "0").
create or replace function tresk_fis.sintegra_valor(p_valor numeric, p_largura integer)
  returns text
  language sql immutable parallel safe
as $$
  select lpad(case when c.centavos < 0 then '-' else '' end
              || lpad(abs(c.centavos)::text, greatest(3, length(abs(c.centavos)::text)), '0'),
              p_largura, '0')
    from (select (round(p_valor, 2) * 100)::bigint centavos) c
$$;

-- An amount times 10^d, rounded half away from zero, as n digits with leading zeros; a negative
-- amount gets a leading "-" (n + 1 characters).
create or replace function tresk_fis.sintegra_decimais(p_valor numeric, p_digitos integer, p_decimais integer)
  returns text
  language sql immutable parallel safe
as $$
  select case when p_valor < 0 then '-' else '' end
         || lpad(abs(round(p_valor * power(10::numeric, p_decimais)))::bigint::text, p_digitos, '0')
$$;

-- A rate with two implied decimals in four digits (12 gives 1200).
create or replace function tresk_fis.sintegra_aliquota(p_aliquota numeric)
  returns text
  language sql immutable parallel safe
as $$
  select lpad(round(coalesce(p_aliquota, 0) * 100)::bigint::text, 4, '0')
$$;

-- Stable, as to_char is: the planner inlines a function only when it is declared no stricter
-- than its body, and a call a row costs more than the row.
-- Date YYYYMMDD.
create or replace function tresk_fis.sintegra_data(p_data date)
  returns text
  language sql stable parallel safe
as $$
  select to_char(p_data, 'YYYYMMDD')
$$;

-- The last six characters of a document number as six digits; letters there make it fail.
create or replace function tresk_fis.sintegra_numero(p_documento text)
  returns text
  language sql immutable parallel safe
as $$
  select lpad(cast(cast(right(btrim(p_documento), 6) as bigint) as text), 6, '0')
$$;

-- Series: its digits ("1" when none) padded to 3.
create or replace function tresk_fis.sintegra_serie(p_serie text)
  returns text
  language sql immutable parallel safe
as $$
  select rpad(replace(coalesce(tresk.so_numero(p_serie), '1'), '-', ' '), 3)
$$;

-- Series split: the first character of the series (a blank when none) ...
create or replace function tresk_fis.sintegra_serie_unica(p_serie text)
  returns text
  language sql immutable parallel safe
as $$
  select coalesce(nullif(substr(replace(coalesce(p_serie, ''), '-', ' '), 1, 1), ''), ' ')
$$;

-- ... and characters 2 and 3 as the subseries, "-" and "." made blanks, trimmed, padded to 2.
create or replace function tresk_fis.sintegra_subserie(p_serie text)
  returns text
  language sql immutable parallel safe
as $$
  select rpad(btrim(translate(substr(replace(coalesce(p_serie, ''), '-', ' '), 2, 2), '-.', '  ')), 2)
$$;

-- Participant CNPJ: fourteen zeros abroad, else the digits of the CPF/CNPJ with zeros on the left.
-- The run refuses first whatever text the rule (tresk.participante_recusado) does not read as a
-- CPF or CNPJ of digits, so the digits are what it writes of the rest, a label or other signs
-- left out.
create or replace function tresk_fis.sintegra_cnpj(p_uf text, p_cpf_cnpj text)
  returns text
  language sql immutable parallel safe
as $$
  select case when p_uf = 'EX' then '00000000000000'
              else lpad(coalesce(tresk.so_numero(p_cpf_cnpj), ''), 14, '0')
         end
$$;

-- Participant registration without its padding: "ISENTO" abroad and for a natural person,
-- else the registration cleaned of punctuation and of the identity-card issuers.
create or replace function tresk_fis.sintegra_inscricao_texto(p_uf text, p_tipo_pessoa text, p_inscricao text)
  returns text
  language sql immutable parallel safe
as $$
  select case when p_uf = 'EX' or p_tipo_pessoa = 'F' then 'ISENTO'
              else replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(
                     btrim(p_inscricao), 'SSP/MS', ''), '.', ''), '-', ''), 'RG', ''), 'SSP/MT', ''),
                     'SSPMS', ''), 'SSP/PR', ''), 'SSP/SP', ''), 'SSP/RN', ''),
                     'I S E N T O', 'ISENTO        ')
         end
$$;

-- Participant registration, padded to 14 (blanks when there is none).
create or replace function tresk_fis.sintegra_inscricao(p_uf text, p_tipo_pessoa text, p_inscricao text)
  returns text
  language sql immutable parallel safe
as $$
  select rpad(coalesce(tresk_fis.sintegra_inscricao_texto(p_uf, p_tipo_pessoa, p_inscricao), ''), 14)
$$;

-- Situation: "S" for a cancelled or denied document.
create or replace function tresk_fis.sintegra_situacao(p_situacao text)
  returns text
  language sql immutable parallel safe
as $$
  select case when p_situacao in ('C', 'G') then 'S' else 'N' end
$$;

-- Model: 55 for an NF-e, else 01.
create or replace function tresk_fis.sintegra_modelo(p_especie text)
  returns text
  language sql immutable parallel safe
as $$
  select case when upper(p_especie) = 'NFE' then '55' else '01' end
$$;

-- Kind of a document line in the item records: "C" a complementary document, "I" an item.
create or replace function tresk_fis.sintegra_tipo_item(p_finalidade numeric, p_complemento numeric)
  returns text
  language sql immutable parallel safe
as $$
  select case when p_finalidade = 2 or p_complemento = 1 then 'C' else 'I' end
$$;

grant execute on function tresk_fis.sintegra_valor(numeric, integer),
  tresk_fis.sintegra_decimais(numeric, integer, integer), tresk_fis.sintegra_aliquota(numeric),
  tresk_fis.sintegra_data(date), tresk_fis.sintegra_numero(text), tresk_fis.sintegra_serie(text),
  tresk_fis.sintegra_serie_unica(text), tresk_fis.sintegra_subserie(text), tresk_fis.sintegra_cnpj(text, text),
  tresk_fis.sintegra_inscricao_texto(text, text, text), tresk_fis.sintegra_inscricao(text, text, text),
  tresk_fis.sintegra_situacao(text), tresk_fis.sintegra_modelo(text),
  tresk_fis.sintegra_tipo_item(numeric, numeric) to tresk_user;
