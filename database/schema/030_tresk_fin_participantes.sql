-- Places and participants of the fiscal documents: cities (IBGE codes), postal codes, countries,
-- entities (customers, suppliers, carriers, consumers) and their customer codes.
-- Safe to apply again on a database that has it.

set local role tresk;
\ir lib/tabela.sql

grant usage on schema tresk_fin, tresk_ven, tresk_fis to tresk_user;

-- Countries: BACEN code (record 0150 COD_PAIS, "01058" Brazil) and SISCOMEX code (exports).
call pg_temp.tabela('tresk_fis.pais', $$
  id_pais numeric(6) primary key, nome varchar(60) not null, codigo_bacen numeric(5),
  codigo_siscomex numeric(3), sigla varchar(2)
$$);

-- Cities. codigo_municipio_ibge is the 7-digit IBGE code (state code + 5 digits); the
-- other codes are the state declarations' own (GIA, DIPAM/IPM).
call pg_temp.tabela('tresk_fin.cidade', $$
  id_cidade numeric(8) primary key, descricao varchar(60) not null, uf varchar(2) not null,
  codigo_municipio_ibge numeric(7), codigo_gia numeric(6), codigo_ipm numeric(6),
  id_pais numeric(6) references tresk_fis.pais
$$);
create index if not exists cidade_ibge on tresk_fin.cidade (codigo_municipio_ibge);

-- Postal codes, eight digits.
create table if not exists tresk_fin.cep (
  cep           varchar(8) primary key check (cep ~ '^[0-9]{8}$'),
  codigo_cidade numeric(8) not null references tresk_fin.cidade,
  logradouro    varchar(100),
  bairro        varchar(60)
);
grant select on tresk_fin.cep to tresk_user;

-- Entities. tipo_entidade: "J" legal person (CPF_CNPJ a CNPJ, RG_INSCRICAO its state
-- registration or "ISENTO"), "F" natural person (CPF_CNPJ a CPF), "E" foreign (no Brazilian
-- document). Punctuated texts, as typed in the suite.
call pg_temp.tabela('tresk_ven.entidade', $$
  id_entidade numeric(10) primary key, codigo_entidade numeric(10), nome varchar(100) not null,
  fantasia varchar(60), tipo_entidade varchar(1) not null check (tipo_entidade in ('J', 'F', 'E')),
  cpf_cnpj varchar(20), rg_inscricao varchar(20), inscricao_municipal varchar(20), uf varchar(2),
  cep varchar(8) references tresk_fin.cep, endereco varchar(100), numero varchar(10),
  complemento_endereco varchar(60), bairro varchar(60), fone varchar(20), fax varchar(20),
  e_mail varchar(100), id_pais numeric(6) references tresk_fis.pais, suframa varchar(12),
  data_validade_suframa date, simples_nacional numeric(1) default 0,
  contribuinte_icms numeric(1) default 1
$$);
create index if not exists entidade_cpf_cnpj on tresk_ven.entidade (cpf_cnpj);

-- Customers: the suite's customer code of an entity (record 0150 keeps it as CODIGO_CLIENTE).
call pg_temp.tabela('tresk_fin.cliente', $$
  codigo_cliente numeric(10) primary key,
  id_entidade numeric(10) not null unique references tresk_ven.entidade,
  situacao varchar(1) default 'A'
$$);

-- The company columns that the document views read. The company file owns them; these lines
-- only make sure they are there when this file is applied on its own.
alter table tresk_fis.empresa add column if not exists cgc                varchar(20);
alter table tresk_fis.empresa add column if not exists inscricao_estadual varchar(20);
alter table tresk_fis.empresa add column if not exists uf                 varchar(2);
alter table tresk_fis.empresa add column if not exists cep                varchar(8);
alter table tresk_fis.empresa add column if not exists tipo_pessoa        varchar(1);
alter table tresk_fis.empresa add column if not exists ramo_atividade     varchar(4);
alter table tresk_fis.empresa add column if not exists perfil_efd         varchar(1);
