-- The ICMS apportionment: the period record, the link of partial periods to their main period,
-- the adjustment lines and what an ICMS line carries (documents, additional information,
-- reimbursements). The windows of the module edit all of these.
-- Safe to apply again.
--
-- Types: ids and codes numeric (the module handles ids as floating-point numbers, exact far
-- beyond these widths), amounts numeric(15,2), flags numeric(1) 0/1, period dates date, stamps
-- timestamp(0) (the server's local date and time).

set local role tresk;
\ir lib/tabela.sql

------------------------------------------------------------------------------------------------
-- Period record: one company's apportionment for a span of dates, normally one month. A main
-- period is a row that is not the partial side of a link in relacionamento_apuracao_icms.
-- Open while usuario_fechamento and data_fechamento are both null.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.apuracao_icms', $$
  -- identity and period
  id_apuracao_icms numeric(15) primary key default nextval('tresk_fis.sq_apuracao_icms'),
  codigo_empresa numeric(6) not null references tresk_fis.empresa (codigo_empresa),
  tipo varchar(1) not null default 'P' check (tipo in ('P', 'S')), -- own operations / substitution
  data_inicial date not null, data_final date not null, ano numeric(4),
  mes numeric(2) check (mes between 1 and 12), uf varchar(2), tipo_escrituracao numeric(1),
  numero_recibo_anterior varchar(50),
  -- totals of the ICMS apportionment, copied from the summary when the period is closed
  valor_saida numeric(15, 2), valor_entrada numeric(15, 2), total_debito numeric(15, 2),
  total_credito numeric(15, 2), estorno_credito numeric(15, 2), estorno_debito numeric(15, 2),
  saldo_credor_periodo_anterior numeric(15, 2), saldo_devedor numeric(15, 2),
  deducao numeric(15, 2), imposto_recolher numeric(15, 2), saldo_credor_transportar numeric(15, 2),
  valor_saida_subst numeric(15, 2), valor_entrada_subst numeric(15, 2),
  -- payment of the own ICMS (an obligation id of 0 counts as none)
  id_tabela_obrigacao_icms numeric(10), codigo_receita_efd varchar(20),
  data_vencimento_recolher date,
  -- responsible accountant and activity
  nome_contador varchar(100), cpf_contador varchar(20), crc_contador varchar(20),
  id_entidade_escritorio numeric(15), -- accounting office, an entity of tresk_ven.entidade
  atividade_preponderante numeric(1) check (atividade_preponderante between 0 and 4), -- 0 industrial
  efd_clas_estab_ind numeric(2), -- key of tresk_fis.v_efd_clas_estabelecimento
  constraint apuracao_icms_datas check (data_final >= data_inicial)
$$, p_direitos => 'select, insert, update, delete');
-- EFD options of the period
call pg_temp.colunas('tresk_fis.apuracao_icms', pg_temp.chaves('gera_bloco_1400', 'gera_bloco_k'));
call pg_temp.colunas('tresk_fis.apuracao_icms', $$
  bloco_k_completo numeric(1) check (bloco_k_completo in (0, 1, 2)), -- 0 full, 2 simplified, 1 balances only
  tipo_doc_bloco_k numeric(1) check (tipo_doc_bloco_k in (0, 1, 2)) -- 0 period, 1 day, 2 production order
$$);
call pg_temp.colunas('tresk_fis.apuracao_icms',
                     pg_temp.chaves('utiliza_data_averbacao_1100', 'considera_nota_cancelada_1100',
                                    'gera_registro_c197', 'saida_credito_registro_e110', 'saida_registro_e111',
                                    'devolucao_saida_credito_e110', 'devolucao_saida_debito_e110',
                                    'devolucao_saida_e111'));
call pg_temp.colunas('tresk_fis.apuracao_icms', $$
  id_historico_icms numeric(10), -- history of the return-of-sales adjustments (0 = none)
  codigo_conta_contabil numeric(10), -- inventory account handed to the EFD generators
  -- stamps: database user and server date-time
  usuario_apuracao varchar(128), data_apuracao timestamp(0), usuario_fechamento varchar(128),
  data_fechamento timestamp(0), usuario_geracao_efd varchar(128), data_geracao_efd timestamp(0),
  usuario_geracao_sintegra varchar(128), data_geracao_sintegra timestamp(0),
  usuario_geracao_gia varchar(128), data_geracao_gia timestamp(0), usuario_geracao_dma varchar(128),
  data_geracao_dma timestamp(0), usuario_geracao_dime varchar(128), data_geracao_dime timestamp(0),
  usuario_geracao_pgvat varchar(128), data_geracao_pgvat timestamp(0),
  usuario_geracao_dief varchar(128), data_geracao_dief timestamp(0),
  -- answers of the DIEF declaration
  tipo_declaracao_dief varchar(2) check (tipo_declaracao_dief in ('01', '02', '03')),
  tipo_tributacao_imposto_dief numeric(1), tipo_contribuinte_dief numeric(1),
  forma_tributacao_imposto_dief numeric(1), troca_municipio_dief numeric(1),
  gera_dados_ano_anterior numeric(1), nome_contador_dief varchar(100),
  cpf_contador_dief varchar(20), crc_contador_dief varchar(20), email_contador_dief varchar(100),
  telefone_contador_dief varchar(20), uf_contador_dief varchar(2),
  -- generated files, never loaded with the period list
  arquivo_efd_fiscal bytea, arquivo_sintegra bytea, arquivo_gia bytea, arquivo_pgvat bytea,
  arquivo_dief bytea
$$);
create index if not exists apuracao_icms_empresa_data
  on tresk_fis.apuracao_icms (codigo_empresa, data_inicial);

------------------------------------------------------------------------------------------------
-- Partial period -> its main period, one link per partial period. A main period cannot be
-- deleted while partial periods hang on it; deleting a partial period takes its link along.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.relacionamento_apuracao_icms', $$
  id_relacionamento_apuracao numeric(15) primary key default nextval('tresk_fis.sq_relaciona_apuracao_icms'),
  id_apuracao_icms_parcial numeric(15) not null unique references tresk_fis.apuracao_icms (id_apuracao_icms) on delete cascade,
  id_apuracao_icms_principal numeric(15) not null references tresk_fis.apuracao_icms (id_apuracao_icms),
  constraint relacionamento_apuracao_distintas check (id_apuracao_icms_parcial <> id_apuracao_icms_principal)
$$, p_direitos => 'select, insert, update, delete');
create index if not exists relacionamento_apuracao_principal
  on tresk_fis.relacionamento_apuracao_icms (id_apuracao_icms_principal);

------------------------------------------------------------------------------------------------
-- ICMS adjustment lines of a period. origem: null or 'M' entered by hand; the packages write
-- the others ('F' FEEF, 'U' FUNDERSUL, 'I' FUNDEINFRA, ...). automatico 1: made by the
-- computation. id_apuracao_icms_item_parcial: set on a main-period line copied from a line of a
-- partial period (the copy goes when its source goes).
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.apuracao_icms_item', $$
  id_apuracao_icms_item numeric(15) primary key default nextval('tresk_fis.sq_apuracao_icms_item'),
  id_apuracao_icms numeric(15) not null references tresk_fis.apuracao_icms (id_apuracao_icms) on delete cascade,
  id_historico_icms numeric(10) not null references tresk_fis.historico_icms (id_historico_icms),
  codigo_ajuste varchar(10), -- EFD table 5.1.1
  valor numeric(15, 2), observacao varchar(4000), origem varchar(1),
  automatico numeric(1) default 0 check (automatico in (0, 1)),
  tipo_ajuste varchar(2), -- 'DI', 'EC', 'RE', 'EP', 'DA', 'EG', 'CP'
  data_vencimento date,
  id_apuracao_icms_item_parcial numeric(15) references tresk_fis.apuracao_icms_item (id_apuracao_icms_item) on delete cascade
$$, p_direitos => 'select, insert, update, delete');
create index if not exists apuracao_icms_item_apuracao on tresk_fis.apuracao_icms_item (id_apuracao_icms);
create index if not exists apuracao_icms_item_parcial on tresk_fis.apuracao_icms_item (id_apuracao_icms_item_parcial);
create index if not exists apuracao_icms_item_historico on tresk_fis.apuracao_icms_item (id_historico_icms);

------------------------------------------------------------------------------------------------
-- What an ICMS line carries: the documents behind it with their materials (record E113),
-- its additional information (E112) and the reimbursement entries of the GIA.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.historico_icms_doc', $$
  id_historico_icms_doc numeric(15) primary key default nextval('tresk_fis.sq_hist_icms_docs'),
  id_apuracao_icms_item numeric(15) not null references tresk_fis.apuracao_icms_item (id_apuracao_icms_item) on delete cascade,
  tipo varchar(1) not null default 'E' check (tipo in ('E', 'S')), -- entry / exit
  id_entidade_emitente numeric(15), -- participant, tresk_ven.entidade.id_entidade
  modelo numeric(10), -- tresk_fis.modelo_documento_efd.id_modelo_documento_efd
  serie varchar(4), subserie varchar(3), numero_documento numeric(12), emissao date,
  chave_acesso varchar(44)
$$, p_direitos => 'select, insert, update, delete');
create index if not exists historico_icms_doc_item on tresk_fis.historico_icms_doc (id_apuracao_icms_item);

call pg_temp.tabela('tresk_fis.historico_icms_doc_itens', $$
  id_doc_item numeric(15) primary key default nextval('tresk_fis.sq_hist_icms_doc_itens'),
  id_historico_icms_doc numeric(15) not null references tresk_fis.historico_icms_doc (id_historico_icms_doc) on delete cascade,
  codigo_material numeric(15), -- tresk_mat.material
  valor_ajuste numeric(15, 2),
  constraint historico_icms_doc_itens_material unique (id_historico_icms_doc, codigo_material)
$$, p_direitos => 'select, insert, update, delete');

call pg_temp.tabela('tresk_fis.historico_icms_inf_adicionais', $$
  id_hist_icms_adicionais numeric(15) primary key default nextval('tresk_fis.sq_hist_icms_inf_adicional'),
  id_apuracao_icms_item numeric(15) not null references tresk_fis.apuracao_icms_item (id_apuracao_icms_item) on delete cascade,
  documento_arrecadacao varchar(100), numero_processo varchar(60),
  origem_processo numeric(1) default 0 check (origem_processo in (0, 1, 2, 9)), -- Sefaz, federal court, state court, other
  descricao varchar(4000), descricao_complementar varchar(4000)
$$, p_direitos => 'select, insert, update, delete');
create index if not exists historico_icms_inf_adicionais_item
  on tresk_fis.historico_icms_inf_adicionais (id_apuracao_icms_item);

call pg_temp.tabela('tresk_fis.ressarcimento', $$
  id_ressarcimento numeric(15) primary key default nextval('tresk_fis.sq_ressarcimento'),
  id_apuracao_icms_item numeric(15) not null references tresk_fis.apuracao_icms_item (id_apuracao_icms_item) on delete cascade,
  tipo_tabela varchar(3) check (tipo_tabela in ('Q25', 'Q26', 'Q27', 'Q28')), ie varchar(20),
  nota_fiscal varchar(6), data_inicial date, data_final date, valor numeric(15, 2),
  codigo_autorizacao varchar(30)
$$, p_direitos => 'select, insert, update, delete');
create index if not exists ressarcimento_item on tresk_fis.ressarcimento (id_apuracao_icms_item, tipo_tabela);
