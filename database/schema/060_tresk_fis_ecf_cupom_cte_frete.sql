-- Sources of the EFD records of fiscal printers (C400 family), electronic coupons (C800, C860),
-- utility bills (C500) and transport and communication documents (block D) that the document
-- tables lack: points of sale and their fiscal printers or SAT equipments, the Z reductions with
-- their totaliser values, the point-of-sale coupons, the CT-e data of an issued CT-e, the freight
-- documents of a carrier and the NF-e item classes.
--
-- A table 050_tresk_efd_bloco0.sql makes gets here only the columns that file leaves out.
-- Safe to apply again on a database that has it.

create schema if not exists tresk_fin authorization tresk;
create schema if not exists tresk_pdv authorization tresk;
create schema if not exists tresk_pec authorization tresk;
set local role tresk;

grant usage on schema tresk_fin, tresk_pdv, tresk_pec, tresk_fis to tresk_user;

------------------------------------------------------------------------------------------------
-- Points of sale. A fiscal printer (ECF) names the document model of its coupons (2D), the
-- series its coupons are booked with (serie_nota), its make and model and its serial number;
-- a SAT equipment its serial number (sat_numero_serie_equipamento, record C800/C860 NR_SAT).
------------------------------------------------------------------------------------------------

alter table tresk_fin.pdv
  add column if not exists descricao                    varchar(60),
  add column if not exists modelo                       varchar(40),
  add column if not exists ativo                        numeric(1) default 1;

------------------------------------------------------------------------------------------------
-- Z reductions of a fiscal printer: the day's closing with its counters (restart CRO, reduction
-- CRZ, the COO of the reduction itself), grand total and gross sales, and the value of each
-- partial totaliser. possui_carga_tributaria = 1 marks the taxed totalisers, whose code begins
-- with the totaliser number (01T1700: totaliser 01, ICMS at 17,00%).
------------------------------------------------------------------------------------------------

create table if not exists tresk_fis.tipo_totalizador_ecf (
  id_tipo_totalizador_ecf numeric(6) primary key
);
alter table tresk_fis.tipo_totalizador_ecf
  add column if not exists codigo_totalizador      varchar(10),
  add column if not exists descricao               varchar(100),
  add column if not exists possui_carga_tributaria numeric(1) default 0;
grant select on tresk_fis.tipo_totalizador_ecf to tresk_user;

create table if not exists tresk_fis.reducao_z (
  id_reducao_z numeric(15) primary key
);
alter table tresk_fis.reducao_z
  add column if not exists sequencial_pdv     numeric(10) references tresk_fin.pdv,
  add column if not exists codigo_empresa     numeric(6) references tresk_fis.empresa,
  add column if not exists data               date,
  add column if not exists numero_coo         numeric(9),
  add column if not exists contador_reinicio  numeric(3),
  add column if not exists contador_reducao_z numeric(6),
  add column if not exists valor_grande_total numeric(18,2),
  add column if not exists valor_venda_bruta  numeric(15,2);
create index if not exists reducao_z_pdv_data on tresk_fis.reducao_z (sequencial_pdv, data);
grant select on tresk_fis.reducao_z to tresk_user;

create table if not exists tresk_fis.reducao_z_item (
  id_reducao_z_item numeric(15) primary key
);
alter table tresk_fis.reducao_z_item
  add column if not exists id_reducao_z            numeric(15) references tresk_fis.reducao_z on delete cascade,
  add column if not exists id_tipo_totalizador_ecf numeric(6) references tresk_fis.tipo_totalizador_ecf,
  add column if not exists valor_acumulado         numeric(15,2);
create index if not exists reducao_z_item_reducao on tresk_fis.reducao_z_item (id_reducao_z);
grant select on tresk_fis.reducao_z_item to tresk_user;

------------------------------------------------------------------------------------------------
-- Point-of-sale coupons (NFC-e and CF-e SAT): the sales note of a coupon names it by id_cupom,
-- and the coupon the point of sale that issued it.
------------------------------------------------------------------------------------------------

alter table tresk_pdv.cupom
  add column if not exists sequencial_pdv              numeric(10) references tresk_fin.pdv,
  add column if not exists numero_cupom                numeric(10),
  add column if not exists valor_total                 numeric(15,2);
create index if not exists cupom_pdv on tresk_pdv.cupom (sequencial_pdv, data_emissao);

------------------------------------------------------------------------------------------------
-- CT-e data of a CT-e the company issued (its sales note): the key, the type (0 normal,
-- 1 complementary, 2 cancelling, 3 substitute) with the key of the substituted CT-e, and the
-- cities where the service starts and ends.
------------------------------------------------------------------------------------------------

alter table tresk_fis.cte
  add column if not exists codigo_empresa              numeric(6) references tresk_fis.empresa,
  add column if not exists numero_cte                  numeric(10),
  add column if not exists serie                       varchar(5),
  add column if not exists data_emissao                date,
  add column if not exists chave_acesso                varchar(44),
  add column if not exists tipo_cte                    numeric(1) default 0,
  add column if not exists id_cte_substituido          numeric(15),
  add column if not exists chave_acesso_referenciado   varchar(44),
  add column if not exists id_cidade_fim_prestacao     numeric(8) references tresk_fin.cidade,
  add column if not exists id_frete_ctrc               numeric(15),
  add column if not exists valor_total                 numeric(15,2);

------------------------------------------------------------------------------------------------
-- Freight documents of a carrier: the freight's own sales note (sequencial_nota_saida_frete,
-- the D100 document) and the sales note of the goods it carries (sequencial_nota_saida), sender
-- and recipient, where the goods are collected and delivered, the vehicle, who pays
-- (quempaga 0 the sender) and the freight's composition.
------------------------------------------------------------------------------------------------

alter table tresk_pec.frete_ctrc
  add column if not exists codigo_empresa              numeric(6) references tresk_fis.empresa,
  add column if not exists numero_ctrc                 numeric(10),
  add column if not exists especie                     varchar(10),
  add column if not exists data_emissao                date,
  add column if not exists sequencial_nota_saida       numeric(15) references tresk_mat.nota_saida,
  add column if not exists id_entidade_remetente       numeric(10) references tresk_ven.entidade,
  add column if not exists id_entidade_destinatario    numeric(10) references tresk_ven.entidade,
  add column if not exists id_cidade_entrega           numeric(8) references tresk_fin.cidade,
  add column if not exists placa                       varchar(8),
  add column if not exists uf_placa                    varchar(2),
  add column if not exists quempaga                    numeric(1),
  add column if not exists valor_total                 numeric(15,2),
  add column if not exists valor_sec_cat               numeric(15,2),
  add column if not exists valor_despesas              numeric(15,2),
  add column if not exists valor_pedagio               numeric(15,2),
  add column if not exists valor_outros                numeric(15,2);

------------------------------------------------------------------------------------------------
-- Item classes of utility and communication bills (records C510, D510 COD_CLASS: the
-- four-digit class of the EFD table 4.4.1), named by the material.
------------------------------------------------------------------------------------------------

create table if not exists tresk_fis.classificacao_item_nfe (
  id_classificacao_item_nfe numeric(6) primary key
);
alter table tresk_fis.classificacao_item_nfe
  add column if not exists codigo    varchar(4),
  add column if not exists descricao varchar(200);
grant select on tresk_fis.classificacao_item_nfe to tresk_user;
