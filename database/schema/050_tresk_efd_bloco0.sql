-- What block 0 of the EFD ICMS/IPI file and its collection passes read besides the documents:
--   ICMS substitute registrations in other states (record 0015);
--   EFD item types, item genres and the change log of descriptions (records 0200, 0205);
--   fixed assets with their categories, accounts, cost centres and CIAP ledger (0300 to 0600),
--     with the account functions of record 0500;
--   the sources of other blocks whose items, units and participants block 0 lists: CT-e and
--     freight documents, DIPAM codes, farmers and rural properties, livestock species, exports,
--     book observations, points of sale and coupons, bank agencies and movements.
-- The later files of other blocks add to these tables only the columns they read besides (each
-- column made once, in the first file that needs it).
-- Safe to apply again.

create schema if not exists tresk_ger authorization tresk;
create schema if not exists tresk_pec authorization tresk;
create schema if not exists tresk_pdv authorization tresk;
create schema if not exists pkg_conta_contabil authorization tresk;
set local role tresk;

grant usage on schema tresk, tresk_fis, tresk_ven, tresk_fin, tresk_mat, tresk_nfe, tresk_ger, tresk_pec,
  tresk_pdv, pkg_conta_contabil to tresk_user;

------------------------------------------------------------------------------------------------
-- ICMS substitute registrations: the registration a company holds in another state where it
-- withholds the ICMS of its sales (record 0015).
------------------------------------------------------------------------------------------------

create table if not exists tresk_fis.substituto_tributario (
  id_st numeric(10) primary key
);
alter table tresk_fis.substituto_tributario
  add column if not exists codigo_empresa     numeric(6) references tresk_fis.empresa,
  add column if not exists uf                 varchar(2),
  add column if not exists inscricao_estadual varchar(20);
create index if not exists substituto_tributario_uf on tresk_fis.substituto_tributario (uf);
grant select on tresk_fis.substituto_tributario to tresk_user;

------------------------------------------------------------------------------------------------
-- Item catalogues of record 0200: the EFD item type (table of the layout: "00" goods for
-- resale ... "99" others) and the item genre (the NCM chapter, "00" services).
------------------------------------------------------------------------------------------------

create table if not exists tresk_fis.tipo_item_efd (
  id_tipo_item_efd numeric(6) primary key
);
alter table tresk_fis.tipo_item_efd
  add column if not exists codigo_tipo_efd varchar(2),
  add column if not exists descricao       varchar(100);
grant select on tresk_fis.tipo_item_efd to tresk_user;

create table if not exists tresk_fis.genero_item (
  id_genero_item numeric(6) primary key
);
alter table tresk_fis.genero_item
  add column if not exists codigo    varchar(2),
  add column if not exists descricao varchar(250);
grant select on tresk_fis.genero_item to tresk_user;

-- The suite's change log: one row per changed field of a registry row (nome_tabela and
-- nome_campo in upper case, chave_tabela the row's key as text). Record 0205 reads the former
-- descriptions of the items from it.
create table if not exists tresk.parametro_log (
  id_parametro_log numeric(15) primary key
);
alter table tresk.parametro_log
  add column if not exists nome_tabela    varchar(61),
  add column if not exists nome_campo     varchar(30),
  add column if not exists chave_tabela   varchar(100),
  add column if not exists valor_anterior varchar(4000),
  add column if not exists valor_atual    varchar(4000),
  add column if not exists data_alteracao timestamp(0),
  add column if not exists usuario        varchar(128);
create index if not exists parametro_log_chave on tresk.parametro_log (nome_tabela, chave_tabela, nome_campo);
grant select on tresk.parametro_log to tresk_user;

------------------------------------------------------------------------------------------------
-- Fixed assets and the CIAP ledger (065_tresk_fis_ciap.sql adds the CIAP values).
------------------------------------------------------------------------------------------------

create table if not exists tresk_fis.conta_contabil (
  codigo_conta_contabil numeric(10) primary key
);
alter table tresk_fis.conta_contabil
  add column if not exists conta              varchar(20),
  add column if not exists classificacao      varchar(40),
  add column if not exists descricao          varchar(100),
  add column if not exists grupo_contas       varchar(2),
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

create table if not exists tresk_fis.categoria (
  id_categoria numeric(10) primary key
);
alter table tresk_fis.categoria
  add column if not exists descricao              varchar(100),
  add column if not exists codigo_conta_aquisicao numeric(10);
grant select on tresk_fis.categoria to tresk_user;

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

-- Account functions of record 0500. An account is synthetic when another account's
-- classification continues its own ("1.2" over "1.2.01"); its level is the number of parts of
-- its classification.
create or replace function pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric)
  returns numeric
  language sql stable
as $$
  select case when exists (select 1
                             from tresk_fis.conta_contabil c
                             join tresk_fis.conta_contabil f
                               on f.classificacao like c.classificacao || '.%'
                            where c.codigo_conta_contabil = p_codigo_conta_contabil)
              then 1 else 0 end::numeric
$$;

create or replace function pkg_conta_contabil.nivel(p_classificacao text)
  returns numeric
  language sql immutable
as $$
  select case when nullif(btrim(p_classificacao), '') is null then null
              else array_length(string_to_array(btrim(p_classificacao), '.'), 1) end::numeric
$$;

grant execute on function pkg_conta_contabil.possui_filhos(numeric), pkg_conta_contabil.nivel(text)
  to tresk_user;

------------------------------------------------------------------------------------------------
-- Book observations of a document (records 0460, C195, C855, D195). tipo_ajuste_observacao
-- "EE" marks the observation of an electric-energy adjustment (tresk_nfe.nota_fiscal_ajuste of
-- type "EE").
------------------------------------------------------------------------------------------------

create table if not exists tresk_fis.observacao_livro (
  id_observacao_livro numeric(15) primary key
);
alter table tresk_fis.observacao_livro
  add column if not exists id_nota_fiscal         numeric(15) references tresk_nfe.nota_fiscal on delete cascade,
  add column if not exists descricao              varchar(4000),
  add column if not exists tipo_ajuste_observacao varchar(2);
create index if not exists observacao_livro_nota on tresk_fis.observacao_livro (id_nota_fiscal);
grant select on tresk_fis.observacao_livro to tresk_user;

------------------------------------------------------------------------------------------------
-- Transport: the CT-e data of an issued CT-e and the freight documents of a carrier.
------------------------------------------------------------------------------------------------

-- The CT-e of an exit note; situacao as the note's ('C' cancelled, 'G' denied).
create table if not exists tresk_fis.cte (
  id_cte numeric(15) primary key
);
alter table tresk_fis.cte
  add column if not exists sequencial_nota_saida      numeric(15) references tresk_mat.nota_saida on delete cascade,
  add column if not exists id_cidade_inicio_prestacao numeric(8) references tresk_fin.cidade,
  add column if not exists situacao                   varchar(1) default 'A';
create index if not exists cte_nota_saida on tresk_fis.cte (sequencial_nota_saida);
grant select on tresk_fis.cte to tresk_user;

create table if not exists tresk_pec.frete_ctrc (
  id_frete_ctrc numeric(15) primary key
);
alter table tresk_pec.frete_ctrc
  add column if not exists sequencial_nota_saida_frete numeric(15) references tresk_mat.nota_saida on delete cascade,
  add column if not exists id_cidade_coleta            numeric(8) references tresk_fin.cidade;
create index if not exists frete_ctrc_nota_frete on tresk_pec.frete_ctrc (sequencial_nota_saida_frete);
grant select on tresk_pec.frete_ctrc to tresk_user;

------------------------------------------------------------------------------------------------
-- Values per municipality (record 1400): DIPAM codes of the categories, farmers and their
-- rural properties.
------------------------------------------------------------------------------------------------

-- The DIPAM (IPM) code of an entry or sales category, per company book parameters.
create table if not exists tresk_fis.parametro_dipam (
  id_parametro_dipam numeric(10) primary key
);
alter table tresk_fis.parametro_dipam
  add column if not exists id_parametro_livro           numeric(10),
  add column if not exists sequencial_categoria_entrada numeric(6),
  add column if not exists sequencial_categoria_pedido  numeric(6),
  add column if not exists codigo_ipm                   varchar(20);
grant select on tresk_fis.parametro_dipam to tresk_user;

-- Livestock farmers and their rural properties. tipo_pessoa 'F' or 'J', 'A' and 'C' for the
-- farmer kinds the state's index leaves out.
create table if not exists tresk_pec.pecuarista (
  id_pecuarista numeric(10) primary key
);
alter table tresk_pec.pecuarista
  add column if not exists id_entidade          numeric(10),
  add column if not exists cnpj                 varchar(20),
  add column if not exists tipo_pessoa          varchar(1),
  add column if not exists id_propriedade_rural numeric(10);
create index if not exists pecuarista_entidade on tresk_pec.pecuarista (id_entidade);
grant select on tresk_pec.pecuarista to tresk_user;

create table if not exists tresk_pec.propriedade_rural (
  id_propriedade_rural numeric(10) primary key
);
alter table tresk_pec.propriedade_rural
  add column if not exists id_entidade        numeric(10),
  add column if not exists nome               varchar(100),
  add column if not exists cep                varchar(8),
  add column if not exists cnpj               varchar(20),
  add column if not exists inscricao_produtor varchar(20);
grant select on tresk_pec.propriedade_rural to tresk_user;

-- Livestock species: an entry item of a species is booked as the species' receiving material.
create table if not exists tresk_pec.especie_gado (
  id_especie_gado numeric(6) primary key
);
alter table tresk_pec.especie_gado
  add column if not exists descricao                   varchar(60),
  add column if not exists codigo_material_recebimento numeric(10),
  add column if not exists sequencial_produto          numeric(10);
grant select on tresk_pec.especie_gado to tresk_user;

create table if not exists tresk_pec.item_especie_nota (
  id_item_nota    numeric(15) primary key
);
alter table tresk_pec.item_especie_nota
  add column if not exists id_especie_gado numeric(6);
grant select on tresk_pec.item_especie_nota to tresk_user;

------------------------------------------------------------------------------------------------
-- Exports (record 1105): orders, export invoices and their containers.
------------------------------------------------------------------------------------------------

create table if not exists tresk_ven.pedido (
  sequencial_pedido numeric(15) primary key
);
alter table tresk_ven.pedido
  add column if not exists situacao varchar(1) default 'A';
grant select on tresk_ven.pedido to tresk_user;

create table if not exists tresk_ven.invoice (
  id_invoice numeric(15) primary key
);
alter table tresk_ven.invoice
  add column if not exists data_bl           date,
  add column if not exists data_averbacao_sd date;
grant select on tresk_ven.invoice to tresk_user;

create table if not exists tresk_ven.container (
  id_container numeric(15) primary key
);
alter table tresk_ven.container
  add column if not exists id_invoice        numeric(15),
  add column if not exists sequencial_pedido numeric(15);
create index if not exists container_invoice on tresk_ven.container (id_invoice);
grant select on tresk_ven.container to tresk_user;

------------------------------------------------------------------------------------------------
-- Points of sale, coupons and their payments (the C400 check and the inconsistency report).
------------------------------------------------------------------------------------------------

create table if not exists tresk_fin.pdv (
  sequencial_pdv numeric(10) primary key
);
alter table tresk_fin.pdv
  add column if not exists codigo_empresa numeric(6) references tresk_fis.empresa,
  add column if not exists serie_nota     varchar(5);
grant select on tresk_fin.pdv to tresk_user;

create table if not exists tresk_pdv.cupom (
  id_cupom numeric(15) primary key
);
alter table tresk_pdv.cupom
  add column if not exists codigo_empresa              numeric(6) references tresk_fis.empresa,
  add column if not exists data_emissao                date,
  add column if not exists situacao                    varchar(1) default 'A',
  add column if not exists tipo_emissao_nfce           numeric(1),
  add column if not exists sequencial_categoria_pedido numeric(6);
grant select on tresk_pdv.cupom to tresk_user;

create table if not exists tresk_pdv.categoria_pedido (
  sequencial_categoria_pedido numeric(6) primary key
);
alter table tresk_pdv.categoria_pedido
  add column if not exists cnpj_intermediador varchar(20);
grant select on tresk_pdv.categoria_pedido to tresk_user;

create table if not exists tresk_pdv.forma_pagamento (
  id_forma_pagamento numeric(6) primary key
);
alter table tresk_pdv.forma_pagamento
  add column if not exists cnpj_pagamento                varchar(20),
  add column if not exists pagamento_integrado_automacao numeric(1) default 0;
grant select on tresk_pdv.forma_pagamento to tresk_user;

create table if not exists tresk_pdv.cartao_operadora (
  id_cartao_operadora numeric(6) primary key
);
grant select on tresk_pdv.cartao_operadora to tresk_user;

create table if not exists tresk_pdv.cartao_tarifa (
  id_cartao_tarifa numeric(6) primary key
);
alter table tresk_pdv.cartao_tarifa
  add column if not exists id_cartao_operadora numeric(6);
grant select on tresk_pdv.cartao_tarifa to tresk_user;

create table if not exists tresk_pdv.cupom_recebimento (
  id_cupom_recebimento numeric(15) primary key
);
alter table tresk_pdv.cupom_recebimento
  add column if not exists id_cupom           numeric(15),
  add column if not exists id_forma_pagamento numeric(6),
  add column if not exists id_cartao_tarifa   numeric(6);
create index if not exists cupom_recebimento_cupom on tresk_pdv.cupom_recebimento (id_cupom);
grant select on tresk_pdv.cupom_recebimento to tresk_user;

------------------------------------------------------------------------------------------------
-- Bank agencies and movements (participants of record 1601, the inconsistency report). An
-- agency's address gives its record-0150 fields.
------------------------------------------------------------------------------------------------

create table if not exists tresk_fin.agencia (
  sequencial_agencia numeric(10) primary key
);
alter table tresk_fin.agencia
  add column if not exists codigo_agencia varchar(10),
  add column if not exists nome           varchar(100),
  add column if not exists cnpj           varchar(20),
  add column if not exists id_pais        numeric(6),
  add column if not exists cep            varchar(8),
  add column if not exists endereco       varchar(100),
  add column if not exists numero         varchar(10),
  add column if not exists bairro         varchar(60);
grant select on tresk_fin.agencia to tresk_user;

create table if not exists tresk_fin.conta_corrente (
  id_conta_corrente numeric(10) primary key
);
alter table tresk_fin.conta_corrente
  add column if not exists sequencial_agencia numeric(10);
grant select on tresk_fin.conta_corrente to tresk_user;

create table if not exists tresk_fin.especie_movimento (
  especie_movimento numeric(6) primary key
);
alter table tresk_fin.especie_movimento
  add column if not exists tipo varchar(1);
grant select on tresk_fin.especie_movimento to tresk_user;

create table if not exists tresk_fin.movimento_bancario (
  id_movimento_bancario numeric(15) primary key
);
alter table tresk_fin.movimento_bancario
  add column if not exists codigo_empresa    numeric(6),
  add column if not exists id_conta_corrente numeric(10),
  add column if not exists especie_movimento numeric(6),
  add column if not exists codigo_historico  numeric(6),
  add column if not exists data_movimento    date,
  add column if not exists origem            varchar(1);
grant select on tresk_fin.movimento_bancario to tresk_user;

-- The bank history codes whose credits a company declares in record 1601.
create table if not exists tresk_fis.empresa_historico_bancario_efd (
  codigo_empresa   numeric(6) not null,
  codigo_historico numeric(6) not null,
  primary key (codigo_empresa, codigo_historico)
);
grant select on tresk_fis.empresa_historico_bancario_efd to tresk_user;
