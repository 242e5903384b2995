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

set local role tresk;
\ir lib/tabela.sql

grant usage on schema tresk, tresk_fis, tresk_ven, tresk_fin, tresk_mat, tresk_nfe, tresk_ger, tresk_pec,
  tresk_pdv, pkg_conta_contabil to tresk_user;

------------------------------------------------------------------------------------------------
-- ICMS substitute registrations: the registration a company holds in another state where it
-- withholds the ICMS of its sales (record 0015).
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.substituto_tributario', 'id_st numeric(10) primary key', $$
  codigo_empresa numeric(6) references tresk_fis.empresa, uf varchar(2),
  inscricao_estadual varchar(20)
$$);
create index if not exists substituto_tributario_uf on tresk_fis.substituto_tributario (uf);

------------------------------------------------------------------------------------------------
-- Item catalogues of record 0200: the EFD item type (table of the layout: "00" goods for
-- resale ... "99" others) and the item genre (the NCM chapter, "00" services).
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.tipo_item_efd', 'id_tipo_item_efd numeric(6) primary key',
                    'codigo_tipo_efd varchar(2), descricao varchar(100)');

call pg_temp.tabela('tresk_fis.genero_item', 'id_genero_item numeric(6) primary key',
                    'codigo varchar(2), descricao varchar(250)');

-- The suite's change log: one row per changed field of a registry row (nome_tabela and
-- nome_campo in upper case, chave_tabela the row's key as text). Record 0205 reads the former
-- descriptions of the items from it.
call pg_temp.tabela('tresk.parametro_log', 'id_parametro_log numeric(15) primary key', $$
  nome_tabela varchar(61), nome_campo varchar(30), chave_tabela varchar(100),
  valor_anterior varchar(4000), valor_atual varchar(4000), data_alteracao timestamp(0),
  usuario varchar(128)
$$);
create index if not exists parametro_log_chave on tresk.parametro_log (nome_tabela, chave_tabela, nome_campo);

------------------------------------------------------------------------------------------------
-- Fixed assets and the CIAP ledger (065_tresk_fis_ciap.sql adds the CIAP values).
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.conta_contabil', 'codigo_conta_contabil numeric(10) primary key', $$
  conta varchar(20), classificacao varchar(40), descricao varchar(100), grupo_contas varchar(2),
  ativa numeric(1) default 1, data_criacao date
$$);

-- Cost centres (record 0600).
call pg_temp.tabela('tresk_ger.objeto_custo', 'codigo_objeto_custo varchar(20) primary key',
                    'descricao varchar(100), ativo numeric(1) default 1, data_criacao date');

call pg_temp.tabela('tresk_fis.categoria', 'id_categoria numeric(10) primary key',
                    'descricao varchar(100), codigo_conta_aquisicao numeric(10)');

call pg_temp.tabela('tresk_fis.bem', 'id_bem numeric(15) primary key', $$
  codigo_bem varchar(20), codigo_empresa numeric(6) references tresk_fis.empresa,
  descricao varchar(120), id_categoria numeric(10) references tresk_fis.categoria,
  data_aquisicao date, data_baixa date, sequencial_item_entrada numeric(15),
  codigo_objeto_custo varchar(20), observacao_local varchar(500), vida_util numeric(5, 2)
$$);
create index if not exists bem_empresa on tresk_fis.bem (codigo_empresa);
create index if not exists bem_item_entrada on tresk_fis.bem (sequencial_item_entrada);

-- An asset aggregated to a main asset (a part mounted on a machine): id_bem is the main
-- asset, id_agregado the part.
call pg_temp.tabela('tresk_fis.bem_agregado', 'id_bem_agregado numeric(15) primary key', $$
  id_bem numeric(15) references tresk_fis.bem, id_agregado numeric(15) references tresk_fis.bem
$$);
create index if not exists bem_agregado_bem on tresk_fis.bem_agregado (id_bem);
create index if not exists bem_agregado_agregado on tresk_fis.bem_agregado (id_agregado);

-- The CIAP ledger: one row per asset and month with the instalment (1 to 48) of the credit
-- appropriated in it, dated by data_referencia. valor keeps the exact fraction (the files
-- truncate it to two places). ativo 0 marks a row of an asset that left the CIAP control.
call pg_temp.tabela('tresk_fis.conta_corrente_ciap', 'id_conta_corrente_ciap numeric(15) primary key', $$
  id_bem numeric(15) references tresk_fis.bem, numero_parcela numeric(3), data_referencia date,
  valor numeric(15, 6), ativo numeric(1) default 1
$$);
create index if not exists conta_corrente_ciap_referencia
  on tresk_fis.conta_corrente_ciap (data_referencia, id_bem);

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

call pg_temp.tabela('tresk_fis.observacao_livro', 'id_observacao_livro numeric(15) primary key', $$
  id_nota_fiscal numeric(15) references tresk_nfe.nota_fiscal on delete cascade,
  descricao varchar(4000), tipo_ajuste_observacao varchar(2)
$$);
create index if not exists observacao_livro_nota on tresk_fis.observacao_livro (id_nota_fiscal);

------------------------------------------------------------------------------------------------
-- Transport: the CT-e data of an issued CT-e and the freight documents of a carrier.
------------------------------------------------------------------------------------------------

-- The CT-e of an exit note; situacao as the note's ('C' cancelled, 'G' denied).
call pg_temp.tabela('tresk_fis.cte', 'id_cte numeric(15) primary key', $$
  sequencial_nota_saida numeric(15) references tresk_mat.nota_saida on delete cascade,
  id_cidade_inicio_prestacao numeric(8) references tresk_fin.cidade, situacao varchar(1) default 'A'
$$);
create index if not exists cte_nota_saida on tresk_fis.cte (sequencial_nota_saida);

call pg_temp.tabela('tresk_pec.frete_ctrc', 'id_frete_ctrc numeric(15) primary key', $$
  sequencial_nota_saida_frete numeric(15) references tresk_mat.nota_saida on delete cascade,
  id_cidade_coleta numeric(8) references tresk_fin.cidade
$$);
create index if not exists frete_ctrc_nota_frete on tresk_pec.frete_ctrc (sequencial_nota_saida_frete);

------------------------------------------------------------------------------------------------
-- Values per municipality (record 1400): DIPAM codes of the categories, farmers and their
-- rural properties.
------------------------------------------------------------------------------------------------

-- The DIPAM (IPM) code of an entry or sales category, per company book parameters.
call pg_temp.tabela('tresk_fis.parametro_dipam', 'id_parametro_dipam numeric(10) primary key', $$
  id_parametro_livro numeric(10), sequencial_categoria_entrada numeric(6),
  sequencial_categoria_pedido numeric(6), codigo_ipm varchar(20)
$$);

-- Livestock farmers and their rural properties. tipo_pessoa 'F' or 'J', 'A' and 'C' for the
-- farmer kinds the state's index leaves out.
call pg_temp.tabela('tresk_pec.pecuarista', 'id_pecuarista numeric(10) primary key', $$
  id_entidade numeric(10), cnpj varchar(20), tipo_pessoa varchar(1),
  id_propriedade_rural numeric(10)
$$);
create index if not exists pecuarista_entidade on tresk_pec.pecuarista (id_entidade);

call pg_temp.tabela('tresk_pec.propriedade_rural', 'id_propriedade_rural numeric(10) primary key', $$
  id_entidade numeric(10), nome varchar(100), cep varchar(8), cnpj varchar(20),
  inscricao_produtor varchar(20)
$$);

-- Livestock species: an entry item of a species is booked as the species' receiving material.
call pg_temp.tabela('tresk_pec.especie_gado', 'id_especie_gado numeric(6) primary key', $$
  descricao varchar(60), codigo_material_recebimento numeric(10), sequencial_produto numeric(10)
$$);

call pg_temp.tabela('tresk_pec.item_especie_nota', 'id_item_nota    numeric(15) primary key',
                    'id_especie_gado numeric(6)');

------------------------------------------------------------------------------------------------
-- Exports (record 1105): orders, export invoices and their containers.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_ven.pedido', 'sequencial_pedido numeric(15) primary key', $$
  situacao varchar(1) default 'A'
$$);

call pg_temp.tabela('tresk_ven.invoice', 'id_invoice numeric(15) primary key',
                    'data_bl date, data_averbacao_sd date');

call pg_temp.tabela('tresk_ven.container', 'id_container numeric(15) primary key',
                    'id_invoice numeric(15), sequencial_pedido numeric(15)');
create index if not exists container_invoice on tresk_ven.container (id_invoice);

------------------------------------------------------------------------------------------------
-- Points of sale, coupons and their payments (the C400 check and the inconsistency report).
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fin.pdv', 'sequencial_pdv numeric(10) primary key', $$
  codigo_empresa numeric(6) references tresk_fis.empresa, serie_nota varchar(5)
$$);

call pg_temp.tabela('tresk_pdv.cupom', 'id_cupom numeric(15) primary key', $$
  codigo_empresa numeric(6) references tresk_fis.empresa, data_emissao date,
  situacao varchar(1) default 'A', tipo_emissao_nfce numeric(1),
  sequencial_categoria_pedido numeric(6)
$$);

call pg_temp.tabela('tresk_pdv.categoria_pedido', 'sequencial_categoria_pedido numeric(6) primary key', $$
  cnpj_intermediador varchar(20)
$$);

call pg_temp.tabela('tresk_pdv.forma_pagamento', 'id_forma_pagamento numeric(6) primary key', $$
  cnpj_pagamento varchar(20), pagamento_integrado_automacao numeric(1) default 0
$$);

call pg_temp.tabela('tresk_pdv.cartao_operadora', 'id_cartao_operadora numeric(6) primary key');

call pg_temp.tabela('tresk_pdv.cartao_tarifa', 'id_cartao_tarifa numeric(6) primary key',
                    'id_cartao_operadora numeric(6)');

call pg_temp.tabela('tresk_pdv.cupom_recebimento', 'id_cupom_recebimento numeric(15) primary key', $$
  id_cupom numeric(15), id_forma_pagamento numeric(6), id_cartao_tarifa numeric(6)
$$);
create index if not exists cupom_recebimento_cupom on tresk_pdv.cupom_recebimento (id_cupom);

------------------------------------------------------------------------------------------------
-- Bank agencies and movements (participants of record 1601, the inconsistency report). An
-- agency's address gives its record-0150 fields.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fin.agencia', 'sequencial_agencia numeric(10) primary key', $$
  codigo_agencia varchar(10), nome varchar(100), cnpj varchar(20), id_pais numeric(6),
  cep varchar(8), endereco varchar(100), numero varchar(10), bairro varchar(60)
$$);

call pg_temp.tabela('tresk_fin.conta_corrente', 'id_conta_corrente numeric(10) primary key',
                    'sequencial_agencia numeric(10)');

call pg_temp.tabela('tresk_fin.especie_movimento', 'especie_movimento numeric(6) primary key',
                    'tipo varchar(1)');

call pg_temp.tabela('tresk_fin.movimento_bancario', 'id_movimento_bancario numeric(15) primary key', $$
  codigo_empresa numeric(6), id_conta_corrente numeric(10), especie_movimento numeric(6),
  codigo_historico numeric(6), data_movimento date, origem varchar(1)
$$);

-- The bank history codes whose credits a company declares in record 1601.
call pg_temp.tabela('tresk_fis.empresa_historico_bancario_efd', $$
  codigo_empresa numeric(6) not null, codigo_historico numeric(6) not null,
  primary key (codigo_empresa, codigo_historico)
$$);
