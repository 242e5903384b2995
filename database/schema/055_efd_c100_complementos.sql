-- What the complements of an EFD C100 document read besides the documents themselves: the
-- points of sale and coupon equipment (C114, C116), the delivery place of an order (C115), withheld taxes of an exit (C130), credit titles and their
-- instalments (C140, C141) and the livestock settlements whose producer notes a purchase refers
-- to (C113).
--
-- These tables belong to other parts of the suite (sales, finance, livestock); only the columns
-- the tax files read are here. A table 050_tresk_efd_bloco0.sql makes (the book observations,
-- points of sale, orders) gets here only the columns that file leaves out. Safe to apply again.

create schema if not exists tresk_pec authorization tresk;
set local role tresk;

grant usage on schema tresk_pec to tresk_user;

------------------------------------------------------------------------------------------------
-- Points of sale: fiscal printers (serial number, cash-register number, their EFD model) and
-- CF-e SAT equipment (its serial number).
------------------------------------------------------------------------------------------------

alter table tresk_fin.pdv
  add column if not exists codigo_pdv                   varchar(10),
  add column if not exists numero_serie                 varchar(30),
  add column if not exists id_modelo_documento_efd      numeric(6) references tresk_fis.modelo_documento_efd,
  add column if not exists sat_numero_serie_equipamento varchar(20);

------------------------------------------------------------------------------------------------
-- Orders and their delivery places (the exit note names its order by sequencial_pedido).
------------------------------------------------------------------------------------------------

create table if not exists tresk_fin.local_entrega (
  sequencial_local_entrega numeric(10) primary key
);
alter table tresk_fin.local_entrega
  add column if not exists id_entidade numeric(10) references tresk_ven.entidade,
  add column if not exists endereco    varchar(100),
  add column if not exists numero      varchar(10),
  add column if not exists bairro      varchar(60),
  add column if not exists cep         varchar(8) references tresk_fin.cep;
grant select on tresk_fin.local_entrega to tresk_user;

alter table tresk_ven.pedido
  add column if not exists codigo_empresa           numeric(6) references tresk_fis.empresa,
  add column if not exists id_entidade              numeric(10) references tresk_ven.entidade,
  add column if not exists data_pedido              date,
  add column if not exists sequencial_local_entrega numeric(10) references tresk_fin.local_entrega;

------------------------------------------------------------------------------------------------
-- Taxes of an exit note beyond ICMS and IPI. codigo_tipo_imposto: 5 IRRF, 6 social security,
-- 11 ISSQN (the codes record C130 reads).
------------------------------------------------------------------------------------------------

create sequence if not exists tresk_fis.sq_tributacao_saida;
create table if not exists tresk_fis.tributacao_saida (
  id_tributacao_saida numeric(15) primary key default nextval('tresk_fis.sq_tributacao_saida')
);
alter table tresk_fis.tributacao_saida
  add column if not exists sequencial_nota_saida  numeric(15) references tresk_mat.nota_saida on delete cascade,
  add column if not exists codigo_tipo_imposto    numeric(3),
  add column if not exists codigo_tipo_tributacao numeric(3),
  add column if not exists aliquota               numeric(7,4),
  add column if not exists base_calculo           numeric(15,2),
  add column if not exists imposto_debitado       numeric(15,2);
create index if not exists tributacao_saida_nota on tresk_fis.tributacao_saida (sequencial_nota_saida);
grant select on tresk_fis.tributacao_saida to tresk_user;

------------------------------------------------------------------------------------------------
-- Credit titles. Receivable titles are linked to their exit notes; payable titles to the due
-- dates of their entry notes (tresk_mat.vencimentos_nota), and a payable title paid in advance
-- has a row in tresk_fin.adiantamento_fornecedor. codigo_especie "DUP" trade bill, "CHQ" cheque.
------------------------------------------------------------------------------------------------

create table if not exists tresk_fin.especie_titulo (
  sequencial_especie_titulo numeric(6) primary key
);
alter table tresk_fin.especie_titulo
  add column if not exists codigo_especie varchar(5),
  add column if not exists descricao      varchar(60);
grant select on tresk_fin.especie_titulo to tresk_user;

create table if not exists tresk_fin.titulo_receber (
  sequencial_titulo_receber numeric(15) primary key
);
alter table tresk_fin.titulo_receber
  add column if not exists codigo_empresa            numeric(6) references tresk_fis.empresa,
  add column if not exists numero_titulo             varchar(20),
  add column if not exists sequencial_especie_titulo numeric(6) references tresk_fin.especie_titulo,
  add column if not exists data_emissao              date,
  add column if not exists data_vencimento           date,
  add column if not exists valor                     numeric(15,2);
grant select on tresk_fin.titulo_receber to tresk_user;

create table if not exists tresk_fin.relacionamento_titulo_receber (
  sequencial_nota_saida     numeric(15) not null references tresk_mat.nota_saida on delete cascade,
  sequencial_titulo_receber numeric(15) not null references tresk_fin.titulo_receber,
  primary key (sequencial_nota_saida, sequencial_titulo_receber)
);
grant select on tresk_fin.relacionamento_titulo_receber to tresk_user;

create table if not exists tresk_fin.titulo_pagar (
  sequencial_titulo_pagar numeric(15) primary key
);
alter table tresk_fin.titulo_pagar
  add column if not exists codigo_empresa            numeric(6) references tresk_fis.empresa,
  add column if not exists numero_titulo             varchar(20),
  add column if not exists sequencial_especie_titulo numeric(6) references tresk_fin.especie_titulo,
  add column if not exists sequencial_nota_entrada   numeric(15),
  add column if not exists data_emissao              date,
  add column if not exists data_vencimento           date,
  add column if not exists valor                     numeric(15,2),
  add column if not exists id_apuracao_icms          numeric(15);
grant select on tresk_fin.titulo_pagar to tresk_user;

create table if not exists tresk_mat.vencimentos_nota (
  sequencial_nota_entrada numeric(15) not null references tresk_mat.nota_entrada on delete cascade,
  sequencial_titulo_pagar numeric(15) not null references tresk_fin.titulo_pagar,
  primary key (sequencial_nota_entrada, sequencial_titulo_pagar)
);
alter table tresk_mat.vencimentos_nota
  add column if not exists data_vencimento date,
  add column if not exists valor           numeric(15,2);
grant select on tresk_mat.vencimentos_nota to tresk_user;

create table if not exists tresk_fin.adiantamento_fornecedor (
  sequencial_adiantamento numeric(15) primary key
);
alter table tresk_fin.adiantamento_fornecedor
  add column if not exists sequencial_titulo_pagar numeric(15) references tresk_fin.titulo_pagar,
  add column if not exists data_adiantamento       date,
  add column if not exists valor                   numeric(15,2);
create index if not exists adiantamento_fornecedor_titulo on tresk_fin.adiantamento_fornecedor (sequencial_titulo_pagar);
grant select on tresk_fin.adiantamento_fornecedor to tresk_user;

------------------------------------------------------------------------------------------------
-- Livestock purchases. A cattle purchase order of a company is settled (acerto) by an entry
-- note of the company; the rural producers' own notes of the purchase carry the order. A
-- settlement links further entry notes: tipo_nota "J" the notes it settles, "C" a complement
-- note (categoria_complemento set).
------------------------------------------------------------------------------------------------

create table if not exists tresk_pec.ordem_compra_gado (
  id_ordem_compra_gado numeric(15) primary key
);
alter table tresk_pec.ordem_compra_gado
  add column if not exists codigo_empresa numeric(6) references tresk_fis.empresa,
  add column if not exists id_entidade    numeric(10) references tresk_ven.entidade,
  add column if not exists data_ordem     date;
grant select on tresk_pec.ordem_compra_gado to tresk_user;

create table if not exists tresk_pec.acerto (
  id_acerto numeric(15) primary key
);
alter table tresk_pec.acerto
  add column if not exists id_ordem_compra_gado    numeric(15) references tresk_pec.ordem_compra_gado,
  add column if not exists sequencial_nota_entrada numeric(15) references tresk_mat.nota_entrada,
  add column if not exists data_acerto             date;
grant select on tresk_pec.acerto to tresk_user;

create table if not exists tresk_pec.acerto_nota_fiscal (
  id_acerto_nota_fiscal numeric(15) primary key
);
alter table tresk_pec.acerto_nota_fiscal
  add column if not exists id_acerto               numeric(15) references tresk_pec.acerto,
  add column if not exists sequencial_nota_entrada numeric(15) references tresk_mat.nota_entrada,
  add column if not exists tipo_nota               varchar(1),
  add column if not exists categoria_complemento   numeric(6);
create index if not exists acerto_nota_fiscal_acerto on tresk_pec.acerto_nota_fiscal (id_acerto);
grant select on tresk_pec.acerto_nota_fiscal to tresk_user;

-- modelo_documento_fiscal as the producer typed it: "5" an NF-e, "4" the producer's paper note,
-- "7" not a fiscal document.
create table if not exists tresk_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor numeric(15) primary key
);
alter table tresk_pec.nota_fiscal_produtor
  add column if not exists id_ordem_compra_gado        numeric(15) references tresk_pec.ordem_compra_gado,
  add column if not exists id_entidade                 numeric(10) references tresk_ven.entidade,
  add column if not exists id_propriedade_rural        numeric(10),
  add column if not exists codigo_natureza_operacao    numeric(4) references tresk_mat.natureza_operacao,
  add column if not exists modelo_documento_fiscal     varchar(2),
  add column if not exists serie                       varchar(5),
  add column if not exists numero_nota_fiscal_produtor varchar(20),
  add column if not exists data_emissao                date,
  add column if not exists chave_acesso                varchar(44),
  add column if not exists valor_total                 numeric(15,2);
grant select on tresk_pec.nota_fiscal_produtor to tresk_user;
