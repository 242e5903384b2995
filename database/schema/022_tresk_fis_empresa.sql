-- Company settings of the fiscal module: the columns of tresk_fis.empresa that the apportionment
-- and the tax files read, the branch register, the ICMS obligation codes and the book parameters.
-- Safe to apply again.
--
-- CNPJ/CPF (cgc) and state registration (inscricao_estadual) are stored as digits only; the
-- company lists format them with tresk.formata_cnpj and tresk.formata_rg_inscricao. The company's
-- city is the one of its postal code (cep, eight digits, looked up in tresk_fin.cep).

set local role tresk;
\ir lib/tabela.sql

call pg_temp.colunas('tresk_fis.empresa', $$
  -- identification
  tipo_pessoa varchar(1) not null default 'J' check (tipo_pessoa in ('J', 'F')), cgc varchar(20),
  inscricao_estadual varchar(20), inscricao_municipal varchar(20), uf varchar(2),
  nome_fantasia varchar(100),
  -- address and contact (records 0005, Sintegra 10/11)
  endereco varchar(100), numero varchar(10),
  identificacao_empresa varchar(60), -- address complement
  bairro varchar(60), cep varchar(8), fone varchar(20), fax varchar(20), e_mail varchar(100),
  diretor varchar(60), -- Sintegra contact person
  -- activity and EFD profile
  ramo_atividade varchar(4), -- 'TRAN' for carriers
  perfil_efd varchar(1) check (perfil_efd in ('A', 'B', 'C')),
  versao_pref varchar(4), -- GIA variant, '0210' for 02.10
  data_vigencia_bloco_k date -- bloco K due from this date
$$);
-- switches of the tax files (null counts as 0 everywhere)
call pg_temp.colunas('tresk_fis.empresa',
                     pg_temp.chaves('gera_bloco_1400', 'gera_bloco_1010_efd_fiscal', 'gerar_registro_c197',
                                    'gerar_registro_d197'));
-- where E110 books the entries' rate difference: 'I' in deb_esp, 'O' in vl_aj_creditos
call pg_temp.colunas('tresk_fis.empresa', $$
  cons_dif_aliquota_c197 varchar(1) check (cons_dif_aliquota_c197 in ('I', 'O')),
  cons_dif_aliquota_d197 varchar(1) check (cons_dif_aliquota_d197 in ('I', 'O'))
$$);
call pg_temp.colunas('tresk_fis.empresa',
                     pg_temp.chaves('gera_registro_c197_pcat66', 'gera_registro_d197_pcat66',
                                    'gera_registro_e116_difal', 'gera_extra_apuracao_difal_e110',
                                    'gera_ajuste_difal_e110',
                                    -- record 1601: which bank movements count
                                    'gerar_registro_1601', 'mov_manuais_1601', 'mov_receber_1601',
                                    'mov_contra_partida_1601', 'mov_extrato_1601'));

-- Company groups are formed by trimmed CNPJ and registration.
create index if not exists empresa_grupo on tresk_fis.empresa (btrim(cgc), btrim(inscricao_estadual));

------------------------------------------------------------------------------------------------
-- Branches: codigo_empresa_filial is registered as a branch of codigo_empresa (the head
-- office). coligada 1 marks an affiliated company rather than a branch; the declarations look
-- up the head office's accountant through rows with coligada 0.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.filial', $$
  id_filial numeric(10) primary key,
  codigo_empresa numeric(6) not null references tresk_fis.empresa (codigo_empresa),
  codigo_empresa_filial numeric(6) not null references tresk_fis.empresa (codigo_empresa),
  codigo_filial numeric(6) not null, descricao varchar(100),
  coligada numeric(1) not null default 0 check (coligada in (0, 1)),
  ativo numeric(1) not null default 1 check (ativo in (0, 1)),
  constraint filial_empresa_filial unique (codigo_empresa, codigo_empresa_filial),
  constraint filial_nao_e_a_matriz check (codigo_empresa <> codigo_empresa_filial)
$$);
create index if not exists filial_codigo_empresa_filial on tresk_fis.filial (codigo_empresa_filial);

------------------------------------------------------------------------------------------------
-- ICMS obligation codes (EFD table 5.4): the obligation a payment of the period settles.
-- Periods, state rows and book parameters point at a row by id; an id of 0 or null means none.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.tabela_obrigacao_icms', $$
  id_tabela_obrigacao_icms numeric(10) primary key check (id_tabela_obrigacao_icms > 0),
  codigo_obrigacao varchar(3) not null unique, descricao varchar(200) not null
$$);

------------------------------------------------------------------------------------------------
-- Book parameters, one row per company: revenue codes and obligations of the state funds and
-- of the rate difference (record E116 and the FUNDERSUL page fall back to obligation id 90,
-- code '090', and revenue codes '9800' FEEF, '910' FUNDERSUL, '1141' DIFAL when empty).
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.parametro_livros', $$
  id_parametro_livro numeric(10) primary key,
  codigo_empresa numeric(6) not null unique references tresk_fis.empresa (codigo_empresa),
  codigo_receita_feef varchar(20), id_tabela_obrigacao_feef numeric(10),
  codigo_receita_fundersul varchar(20), id_tabela_obrigacao_fundersul numeric(10),
  codigo_receita_difal varchar(20), id_tabela_obrigacao_difal numeric(10)
$$);
