-- The fiscal documents: one row per document in tresk_nfe.nota_fiscal (entries and exits,
-- own and third parties', electronic or not) and one per item in tresk_nfe.item_nota, which
-- carries every item-level tax value. Document adjustments (C197/D197 lines), returns and
-- their references, and the registration scratch tables of records 0015 and 0150.
-- Safe to apply again on a database that has it.

set local role tresk;
\ir lib/tabela.sql

grant usage on schema tresk_nfe to tresk_user;

create sequence if not exists tresk_nfe.sq_nota_fiscal start 1000000;
create sequence if not exists tresk_nfe.sq_item_nota start 1000000;
grant usage, select on sequence tresk_nfe.sq_nota_fiscal, tresk_nfe.sq_item_nota to tresk_user;

-- Document header. The participant columns *_dest describe the other party of the document
-- (the recipient of an own issue, the issuer of a third party's), as the NF-e fills them.
--   tipo_documento      0 entry, 1 exit
--   emitente            0 issued by the company, 1 by a third party
--   situacao            'A' authorised (or a regular paper document), 'C' cancelled,
--                       'G' denied, 'I' number voided
--   finalidade_emissao  1 normal, 2 complementary, 3 adjustment, 4 return, 5 credit note
--                       reducing values or quantities (Ajuste SINIEF 49/2025)
--   forma_emissao       1 normal, 2 and above contingency forms
--   categoria           tresk_mat.categoria_nota_entrada for entries,
--                       tresk_ven.categoria_pedido for exits (checked by trigger)
--   modalidade_frete    0 sender, 1 recipient, 2 third party, 9 none
--   forma_pagamento     0 cash, 1 term, 2 other
-- The totals are the document's own (the NF-e ICMSTot group).
create table if not exists tresk_nfe.nota_fiscal (
  id_nota_fiscal              numeric(15) primary key,
  codigo_empresa              numeric(6) not null references tresk_fis.empresa,
  tipo_documento              numeric(1) not null check (tipo_documento in (0, 1)),
  emitente                    numeric(1) not null check (emitente in (0, 1)),
  id_modelo_documento_efd     numeric(6) not null references tresk_fis.modelo_documento_efd,
  especie                     varchar(10),
  serie                       varchar(5),
  numero_documento            numeric(10) not null,
  chave_acesso                varchar(44),
  codigo_autorizacao          varchar(20),
  data_emissao                date not null,
  data_saida_entrada          date,
  situacao                    varchar(1) not null default 'A' check (situacao in ('A', 'C', 'G', 'I')),
  finalidade_emissao          numeric(1) not null default 1 check (finalidade_emissao between 1 and 5),
  forma_emissao               numeric(1) not null default 1,
  id_param_nfe_contingencia   numeric(10),
  escrituracao_extemporanea   numeric(1) not null default 0,
  regime_especial             numeric(1) not null default 0,
  consumidor_final            numeric(1) default 0,
  categoria                   numeric(6) not null,
  origem                      varchar(2),
  id_entidade_dest            numeric(10) references tresk_ven.entidade,
  tipo_dest                   varchar(1),
  cnpj_cpf_dest               varchar(20),
  inscricao_estadual_dest     varchar(20),
  uf_dest                     varchar(2),
  uf_st                       varchar(2),
  inscricao_estadual_st       varchar(20),
  id_propriedade_rural        numeric(10),
  sequencial_pdv              numeric(10),
  modalidade_frete            numeric(1) default 9,
  forma_pagamento             numeric(1) default 0,
  valor_total                 numeric(15,2) not null default 0,
  total_produtos              numeric(15,2) not null default 0,
  valor_desconto              numeric(15,2) default 0,
  valor_frete                 numeric(15,2) default 0,
  valor_seguro                numeric(15,2) default 0,
  despesas_acessorias         numeric(15,2) default 0,
  base_calculo_icms           numeric(15,2) default 0,
  valor_icms                  numeric(15,2) default 0,
  base_calculo_icms_st        numeric(15,2) default 0,
  valor_icms_st               numeric(15,2) default 0,
  valor_ipi                   numeric(15,2) default 0,
  valor_pis                   numeric(15,2) default 0,
  valor_cofins                numeric(15,2) default 0,
  peso_bruto                  numeric(15,3),
  peso_liquido                numeric(15,3),
  quantidade_volumes          numeric(10),
  placa                       varchar(8),
  uf_placa                    varchar(2),
  codigo_municipio_origem     numeric(7),
  codigo_municipio_destino    numeric(7),
  codigo_tipo_ligacao         numeric(1),
  codigo_grupo_tensao         numeric(2),
  informacoes_adicionais_fisco varchar(2000),
  inf_complementares          varchar(4000),
  check (tipo_documento = 0 or data_saida_entrada is null or data_saida_entrada >= data_emissao)
);
create index if not exists nota_fiscal_empresa_emissao
  on tresk_nfe.nota_fiscal (codigo_empresa, data_emissao);
create index if not exists nota_fiscal_empresa_entrada
  on tresk_nfe.nota_fiscal (codigo_empresa, data_saida_entrada);
create unique index if not exists nota_fiscal_numero
  on tresk_nfe.nota_fiscal (codigo_empresa, tipo_documento, emitente, id_modelo_documento_efd,
                            coalesce(serie, ''), numero_documento, coalesce(id_entidade_dest, 0));
grant select on tresk_nfe.nota_fiscal to tresk_user;

-- A document's category lives in the category table of its direction.
create or replace function tresk_nfe.nota_fiscal_confere_categoria()
  returns trigger
  language plpgsql
as $$
begin
  if new.tipo_documento = 0
     and not exists (select 1 from tresk_mat.categoria_nota_entrada c
                      where c.sequencial_categoria_entrada = new.categoria) then
    raise exception 'Categoria de entrada % não cadastrada.', new.categoria;
  elsif new.tipo_documento = 1
     and not exists (select 1 from tresk_ven.categoria_pedido c
                      where c.sequencial_categoria_pedido = new.categoria) then
    raise exception 'Categoria de pedido % não cadastrada.', new.categoria;
  end if;
  return new;
end
$$;
drop trigger if exists nota_fiscal_confere_categoria on tresk_nfe.nota_fiscal;
create trigger nota_fiscal_confere_categoria
  before insert or update of tipo_documento, categoria on tresk_nfe.nota_fiscal
  for each row execute function tresk_nfe.nota_fiscal_confere_categoria();

-- Document item, with every item-level tax value. CSTs are numbers: cst_icms is the origin
-- digit followed by the two-digit tax situation (0 + 00 = 000, 2 + 00 = 200); csosn is the
-- Simples Nacional code of the issuer, when it has one.
call pg_temp.tabela('tresk_nfe.item_nota', $$
  id_item_nota numeric(15) primary key,
  id_nota_fiscal numeric(15) not null references tresk_nfe.nota_fiscal on delete cascade,
  numero_item numeric(4) not null, codigo_produto varchar(20),
  codigo_material numeric(10) references tresk_mat.material, descricao varchar(250),
  ncm varchar(10), cest varchar(9), gtin varchar(14),
  codigo_natureza_operacao numeric(4) not null references tresk_mat.natureza_operacao,
  unidade_medida varchar(6) references tresk_mat.unidade_medida,
  quantidade numeric(15,4) not null default 0, valor_unitario numeric(21,10),
  total_item numeric(15,2) not null default 0, valor_desconto numeric(15,2) default 0,
  valor_frete numeric(15,2) default 0, valor_seguro numeric(15,2) default 0,
  despesas_acessorias numeric(15,2) default 0, ind_mov numeric(1) default 0,
  cod_cta_item varchar(60),
  -- ICMS
  cst_icms numeric(3), csosn numeric(3), base_calculo_icms numeric, aliquota_icms numeric(7,4),
  valor_icms numeric, aliquota_reducao_icms numeric(7,4), valor_reducao_base_calculo numeric,
  valor_icms_isentas numeric, valor_icms_outras numeric,
  -- ICMS ST
  base_calculo_icms_st numeric, aliquota_icms_st numeric(7,4),
  aliquota_reducao_icms_st numeric(7,4), mva_icms_st numeric(7,4), valor_icms_st numeric,
  valor_icms_st_substituido numeric,
  -- IPI
  cst_ipi numeric(2), codigo_enquadramento_ipi varchar(3), base_calculo_ipi numeric,
  aliquota_ipi numeric(7,4), valor_ipi numeric, valor_ipi_isentas numeric, valor_ipi_outras numeric,
  -- PIS and COFINS
  cst_pis numeric(2), base_calculo_pis numeric, aliquota_pis numeric(7,4), valor_pis numeric,
  cst_cofins numeric(2), base_calculo_cofins numeric, aliquota_cofins numeric(7,4),
  valor_cofins numeric,
  -- Interstate sale to a final consumer (EC 87/2015): DIFAL and the poverty fund (FCP)
  base_calculo_icms_uf_destino numeric, aliquota_icms_interna_uf_destino numeric(7,4),
  aliquota_icms_interestadual numeric(7,4), aliquota_fcp_uf_destino numeric(7,4),
  valor_combate_pobreza numeric, valor_icms_inter_uf_destino numeric,
  valor_icms_inter_uf_rem numeric,
  -- Rate difference owed on entries for use, consumption or fixed assets
  diferencial_aliquota_icms numeric(7,4), base_calculo_icms_diferencial numeric,
  aliquota_icms_diferencial numeric(7,4), valor_icms_diferencial numeric,
  cod_ajuste_difal varchar(10),
  -- ICMS relief (desoneração)
  base_calculo_desoneracao_icms numeric, aliquota_desoneracao_icms numeric(7,4),
  aliquota_reducao_desoneracao numeric(7,4), valor_desoneracao_icms numeric,
  motivo_desoneracao_icms numeric(2), cod_ajuste_icms_desonerado varchar(10),
  -- Presumed or granted credit
  base_credito_presumido numeric, aliquota_credito_presumido numeric(7,4),
  valor_credito_presumido numeric, cod_ajuste_credito_presumido varchar(10),
  cod_ajuste_presumido_apuracao varchar(10), id_historico_cred_presumido numeric(10),
  -- Single-phase fuels (ICMS monofásico)
  tributacao_monofasica numeric(1) default 0, indice_mistura numeric(7,4), vicmsmonoreten numeric,
  -- State funds and improper debits
  valor_fundersul numeric, gera_estorno_debito_indevido numeric(1) default 0,
  valor_estorno_debito_indevido numeric,
  -- Imports
  importacao numeric(1) default 0, tipo_di numeric(1), numero_di varchar(20),
  numero_acdraw numeric(11),
  -- Review of the ICMS by the tax user (written back by the review grids)
  conferido_icms numeric(1) default 0, usuario_conferido_icms varchar(128),
  data_conferido_icms timestamp(0), unique (id_nota_fiscal, numero_item)
$$);
create index if not exists item_nota_material on tresk_nfe.item_nota (codigo_material);
grant update (conferido_icms, usuario_conferido_icms, data_conferido_icms) on tresk_nfe.item_nota
  to tresk_user;

-- Adjustment lines of a document (C197/D197): "PC" the Portaria CAT 66 adjustments that the
-- apportionment builds, "EE" electric energy. DECRICAO is spelled as the suite spells it.
create sequence if not exists tresk_nfe.sq_nota_fiscal_ajuste;
create table if not exists tresk_nfe.nota_fiscal_ajuste (
  id_nota_fiscal_ajuste       numeric(15) primary key default nextval('tresk_nfe.sq_nota_fiscal_ajuste'),
  id_nota_fiscal              numeric(15) not null references tresk_nfe.nota_fiscal on delete cascade,
  id_apuracao_icms            numeric(15),
  id_observacao_livro         numeric(15),
  id_observacao_fiscal_ajuste numeric(15),
  tipo_ajuste                 varchar(2) not null,
  tipo_ajuste_observacao      varchar(2),
  cod_ajuste                  varchar(10),
  decricao                    varchar(500),
  cfop                        numeric(4),
  cst                         numeric(3),
  codigo_produto              varchar(20),
  base_calculo_icms           numeric,
  aliquota_icms               numeric(7,4),
  valor_icms                  numeric,
  outros_valores              numeric
);
alter sequence tresk_nfe.sq_nota_fiscal_ajuste owned by tresk_nfe.nota_fiscal_ajuste.id_nota_fiscal_ajuste;
create index if not exists nota_fiscal_ajuste_nota on tresk_nfe.nota_fiscal_ajuste (id_nota_fiscal);
create index if not exists nota_fiscal_ajuste_apuracao on tresk_nfe.nota_fiscal_ajuste (id_apuracao_icms);
grant select, insert, update, delete on tresk_nfe.nota_fiscal_ajuste to tresk_user;
grant usage, select on sequence tresk_nfe.sq_nota_fiscal_ajuste to tresk_user;

-- Documents a document refers to: ID_NOTA_FISCAL_DEVOLUCAO is the returning (or
-- complementing) document, ID_NOTA_FISCAL_REFERENCIADA the one it refers to.
call pg_temp.tabela('tresk_nfe.nota_fiscal_devolucao', $$
  id_nota_fiscal_devolucao numeric(15) not null references tresk_nfe.nota_fiscal on delete cascade,
  id_nota_fiscal_referenciada numeric(15) not null references tresk_nfe.nota_fiscal,
  id_entidade numeric(10) references tresk_ven.entidade,
  primary key (id_nota_fiscal_devolucao, id_nota_fiscal_referenciada),
  check (id_nota_fiscal_devolucao <> id_nota_fiscal_referenciada)
$$);
create index if not exists nota_fiscal_devolucao_ref on tresk_nfe.nota_fiscal_devolucao (id_nota_fiscal_referenciada);

------------------------------------------------------------------------------------------------
-- Registration scratch tables of records 0015 and 0150, private to each database session.
--
-- The statements use TEMP_INSCRICAO_ESTADUAL_0015/0150 as plain tables. Each is a view over a
-- data table stamped with the session id of tresk.clausula_in (same registry, same id),
-- showing only the own session's rows; inserts through the view register the session. Rows
-- of ended sessions are dropped whenever anyone empties the table outside a run's picture, and
-- by every run before its picture begins: once a run, not once a row (finding the live
-- sessions reads the server's lock table).
------------------------------------------------------------------------------------------------

create unlogged table if not exists tresk_nfe.temp_inscricao_estadual_0015_dados (
  sessao                  integer not null
                          default tresk.clausula_in_registra(),
  uf_dest                 varchar(2),
  inscricao_estadual_dest varchar(20)
);
alter table tresk_nfe.temp_inscricao_estadual_0015_dados alter column sessao set default tresk.clausula_in_registra();
create index if not exists temp_ie_0015_sessao on tresk_nfe.temp_inscricao_estadual_0015_dados (sessao);

create unlogged table if not exists tresk_nfe.temp_inscricao_estadual_0150_dados (
  sessao                  integer not null
                          default tresk.clausula_in_registra(),
  inscricao_estadual_dest varchar(4000),
  id_entidade_dest        varchar(4000),
  tipo_dest               varchar(4000),
  nome_dest               varchar(4000),
  codigo_pais_dest        varchar(4000),
  cnpj_dest               varchar(4000),
  cpf_dest                varchar(4000),
  codigo_municipio_dest   varchar(4000),
  suframa_dest            varchar(4000),
  logradouro_dest         varchar(4000),
  numero_dest             varchar(4000),
  bairro_dest             varchar(4000),
  codigo_cliente          varchar(4000)
);
alter table tresk_nfe.temp_inscricao_estadual_0150_dados alter column sessao set default tresk.clausula_in_registra();
create index if not exists temp_ie_0150_sessao on tresk_nfe.temp_inscricao_estadual_0150_dados (sessao);

-- Drops the rows of ended sessions (whose id no backend holds the lock of), as
-- tresk.clausula_in_limpa_tabela does: never inside a run's picture, never waiting for a row
-- another cleaner holds. Runs as tresk, since the users see only their own rows.
create or replace function tresk_nfe.temp_inscricao_limpa()
  returns trigger
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
begin
  -- (not again for the rows the clean-up itself drops)
  if coalesce(current_setting('tresk.clausula_in_limpando', true), '') = '' then
    perform tresk.clausula_in_limpa_tabela(tg_relid);
  end if;
  return null;
end
$$;

drop trigger if exists temp_inscricao_0015_limpa on tresk_nfe.temp_inscricao_estadual_0015_dados;
create trigger temp_inscricao_0015_limpa after delete on tresk_nfe.temp_inscricao_estadual_0015_dados
  for each statement execute function tresk_nfe.temp_inscricao_limpa();
drop trigger if exists temp_inscricao_0150_limpa on tresk_nfe.temp_inscricao_estadual_0150_dados;
create trigger temp_inscricao_0150_limpa after delete on tresk_nfe.temp_inscricao_estadual_0150_dados
  for each statement execute function tresk_nfe.temp_inscricao_limpa();

create or replace view tresk_nfe.temp_inscricao_estadual_0015 as
select uf_dest, inscricao_estadual_dest
  from tresk_nfe.temp_inscricao_estadual_0015_dados
 where sessao = (select tresk.clausula_in_sessao_atual());

create or replace view tresk_nfe.temp_inscricao_estadual_0150 as
select inscricao_estadual_dest, id_entidade_dest, tipo_dest, nome_dest, codigo_pais_dest,
       cnpj_dest, cpf_dest, codigo_municipio_dest, suframa_dest, logradouro_dest, numero_dest,
       bairro_dest, codigo_cliente
  from tresk_nfe.temp_inscricao_estadual_0150_dados
 where sessao = (select tresk.clausula_in_sessao_atual());

grant select, insert, update, delete on tresk_nfe.temp_inscricao_estadual_0015,
  tresk_nfe.temp_inscricao_estadual_0150 to tresk_user;
