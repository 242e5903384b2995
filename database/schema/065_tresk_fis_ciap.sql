-- CIAP: the fixed-asset register, its categories and accounts, the cost centres the assets sit
-- in and the monthly ledger of ICMS credit instalments (EFD block G and records 0300 to 0600).
-- Kept by the asset module of the suite; the fiscal module only reads them.
-- Safe to apply again; another file may have made a table first, so every column the EFD
-- generators read is added when missing.

create schema if not exists tresk_fis authorization tresk;
create schema if not exists tresk_ger authorization tresk;
set local role tresk;

grant usage on schema tresk_fis, tresk_ger to tresk_user;

------------------------------------------------------------------------------------------------
-- Chart of accounts. classificacao is the full account number ("1.2.3.01.0001"), conta the
-- short number typed in the windows; grupo_contas the EFD nature code of record 0500 ("01"
-- assets ... "09" others).
------------------------------------------------------------------------------------------------

create table if not exists tresk_fis.conta_contabil (
  codigo_conta_contabil numeric(10) primary key
);
alter table tresk_fis.conta_contabil
  add column if not exists conta              varchar(20),
  add column if not exists classificacao      varchar(40),
  add column if not exists descricao          varchar(100),
  add column if not exists grupo_contas       varchar(2),
  add column if not exists tipo_classificacao varchar(1),
  add column if not exists ativa              numeric(1) default 1,
  add column if not exists data_criacao       date;
grant select on tresk_fis.conta_contabil to tresk_user;

-- Cost centres (record 0600).
create table if not exists tresk_ger.objeto_custo (
  codigo_objeto_custo varchar(20) primary key
);
alter table tresk_ger.objeto_custo
  add column if not exists descricao    varchar(100),
  add column if not exists ativo        numeric(1) default 1,
  add column if not exists data_criacao date;
grant select on tresk_ger.objeto_custo to tresk_user;

------------------------------------------------------------------------------------------------
-- Asset categories: the account an acquisition is booked to (record 0300 COD_CTA, 0500).
------------------------------------------------------------------------------------------------

create table if not exists tresk_fis.categoria (
  id_categoria numeric(10) primary key
);
alter table tresk_fis.categoria
  add column if not exists descricao                 varchar(100),
  add column if not exists codigo_conta_aquisicao    numeric(10),
  add column if not exists conta_debito_depreciacao  numeric(10);
grant select on tresk_fis.categoria to tresk_user;

------------------------------------------------------------------------------------------------
-- Assets. sequencial_item_entrada is the purchase item that brought the asset in (its entry
-- document is read through tresk_mat.item_entrada and the entry view). valor_original_ciap is
-- the ICMS credit of the acquisition, valor_base_ciap its base; vida_util is in years.
-- data_baixa is the write-off date, null while the asset is in use.
------------------------------------------------------------------------------------------------

create table if not exists tresk_fis.bem (
  id_bem numeric(15) primary key
);
alter table tresk_fis.bem
  add column if not exists codigo_bem              varchar(20),
  add column if not exists codigo_empresa          numeric(6) references tresk_fis.empresa,
  add column if not exists descricao               varchar(120),
  add column if not exists id_categoria            numeric(10) references tresk_fis.categoria,
  add column if not exists data_aquisicao          date,
  add column if not exists data_baixa              date,
  add column if not exists valor_original_ciap     numeric(15, 2),
  add column if not exists valor_base_ciap         numeric(15, 2),
  add column if not exists sequencial_item_entrada numeric(15),
  add column if not exists codigo_objeto_custo     varchar(20),
  add column if not exists observacao_local        varchar(500),
  add column if not exists vida_util               numeric(5, 2);
create index if not exists bem_empresa on tresk_fis.bem (codigo_empresa);
create index if not exists bem_item_entrada on tresk_fis.bem (sequencial_item_entrada);
grant select on tresk_fis.bem to tresk_user;

-- An asset aggregated to a main asset (a part mounted on a machine): id_bem is the main
-- asset, id_agregado the part.
create table if not exists tresk_fis.bem_agregado (
  id_bem_agregado numeric(15) primary key
);
alter table tresk_fis.bem_agregado
  add column if not exists id_bem      numeric(15) references tresk_fis.bem,
  add column if not exists id_agregado numeric(15) references tresk_fis.bem;
create index if not exists bem_agregado_bem on tresk_fis.bem_agregado (id_bem);
create index if not exists bem_agregado_agregado on tresk_fis.bem_agregado (id_agregado);
grant select on tresk_fis.bem_agregado to tresk_user;

-- The CIAP ledger: one row per asset and month with the instalment (1 to 48) of the credit
-- appropriated in it, dated by data_referencia. valor keeps the exact fraction (the files
-- truncate it to two places). ativo 0 marks a row of an asset that left the CIAP control.
create table if not exists tresk_fis.conta_corrente_ciap (
  id_conta_corrente_ciap numeric(15) primary key
);
alter table tresk_fis.conta_corrente_ciap
  add column if not exists id_bem          numeric(15) references tresk_fis.bem,
  add column if not exists numero_parcela  numeric(3),
  add column if not exists data_referencia date,
  add column if not exists valor           numeric(15, 6),
  add column if not exists ativo           numeric(1) default 1;
create index if not exists conta_corrente_ciap_referencia
  on tresk_fis.conta_corrente_ciap (data_referencia, id_bem);
grant select on tresk_fis.conta_corrente_ciap to tresk_user;
