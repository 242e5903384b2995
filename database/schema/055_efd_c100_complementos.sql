-- What the complements of an EFD C100 document read besides the documents themselves: the
-- points of sale and coupon equipment (C114, C116), the delivery place of an order (C115), withheld taxes of an exit (C130), credit titles and their
-- instalments (C140, C141) and the livestock settlements whose producer notes a purchase refers
-- to (C113).
--
-- These tables belong to other parts of the suite (sales, finance, livestock); only the columns
-- the tax files read are here. A table 050_tresk_efd_bloco0.sql makes (the book observations,
-- points of sale, orders) gets here only the columns that file leaves out. Safe to apply again.

set local role tresk;
\ir lib/tabela.sql

grant usage on schema tresk_pec to tresk_user;

------------------------------------------------------------------------------------------------
-- Points of sale: fiscal printers (serial number, cash-register number, their EFD model) and
-- CF-e SAT equipment (its serial number).
------------------------------------------------------------------------------------------------

call pg_temp.colunas('tresk_fin.pdv', $$
  codigo_pdv varchar(10), numero_serie varchar(30),
  id_modelo_documento_efd numeric(6) references tresk_fis.modelo_documento_efd,
  sat_numero_serie_equipamento varchar(20)
$$);

------------------------------------------------------------------------------------------------
-- Orders and their delivery places (the exit note names its order by sequencial_pedido).
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fin.local_entrega', 'sequencial_local_entrega numeric(10) primary key', $$
  id_entidade numeric(10) references tresk_ven.entidade, endereco varchar(100), numero varchar(10),
  bairro varchar(60), cep varchar(8) references tresk_fin.cep
$$);

call pg_temp.colunas('tresk_ven.pedido', $$
  codigo_empresa numeric(6) references tresk_fis.empresa,
  id_entidade numeric(10) references tresk_ven.entidade, data_pedido date,
  sequencial_local_entrega numeric(10) references tresk_fin.local_entrega
$$);

------------------------------------------------------------------------------------------------
-- Taxes of an exit note beyond ICMS and IPI. codigo_tipo_imposto: 5 IRRF, 6 social security,
-- 11 ISSQN (the codes record C130 reads).
------------------------------------------------------------------------------------------------

create sequence if not exists tresk_fis.sq_tributacao_saida;
call pg_temp.tabela('tresk_fis.tributacao_saida', $$id_tributacao_saida numeric(15) primary key default nextval('tresk_fis.sq_tributacao_saida')$$, $$
  sequencial_nota_saida numeric(15) references tresk_mat.nota_saida on delete cascade,
  codigo_tipo_imposto numeric(3), codigo_tipo_tributacao numeric(3), aliquota numeric(7,4),
  base_calculo numeric(15,2), imposto_debitado numeric(15,2)
$$);
create index if not exists tributacao_saida_nota on tresk_fis.tributacao_saida (sequencial_nota_saida);

------------------------------------------------------------------------------------------------
-- Credit titles. Receivable titles are linked to their exit notes; payable titles to the due
-- dates of their entry notes (tresk_mat.vencimentos_nota), and a payable title paid in advance
-- has a row in tresk_fin.adiantamento_fornecedor. codigo_especie "DUP" trade bill, "CHQ" cheque.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fin.especie_titulo', 'sequencial_especie_titulo numeric(6) primary key',
                    'codigo_especie varchar(5), descricao varchar(60)');

call pg_temp.tabela('tresk_fin.titulo_receber', 'sequencial_titulo_receber numeric(15) primary key', $$
  codigo_empresa numeric(6) references tresk_fis.empresa, numero_titulo varchar(20),
  sequencial_especie_titulo numeric(6) references tresk_fin.especie_titulo, data_emissao date,
  data_vencimento date, valor numeric(15,2)
$$);

call pg_temp.tabela('tresk_fin.relacionamento_titulo_receber', $$
  sequencial_nota_saida numeric(15) not null references tresk_mat.nota_saida on delete cascade,
  sequencial_titulo_receber numeric(15) not null references tresk_fin.titulo_receber,
  primary key (sequencial_nota_saida, sequencial_titulo_receber)
$$);

call pg_temp.tabela('tresk_fin.titulo_pagar', 'sequencial_titulo_pagar numeric(15) primary key', $$
  codigo_empresa numeric(6) references tresk_fis.empresa, numero_titulo varchar(20),
  sequencial_especie_titulo numeric(6) references tresk_fin.especie_titulo,
  sequencial_nota_entrada numeric(15), data_emissao date, data_vencimento date, valor numeric(15,2),
  id_apuracao_icms numeric(15)
$$);

create table if not exists tresk_mat.vencimentos_nota (
  sequencial_nota_entrada numeric(15) not null references tresk_mat.nota_entrada on delete cascade,
  sequencial_titulo_pagar numeric(15) not null references tresk_fin.titulo_pagar,
  primary key (sequencial_nota_entrada, sequencial_titulo_pagar)
);
call pg_temp.colunas('tresk_mat.vencimentos_nota', 'data_vencimento date, valor numeric(15,2)');
grant select on tresk_mat.vencimentos_nota to tresk_user;

call pg_temp.tabela('tresk_fin.adiantamento_fornecedor', 'sequencial_adiantamento numeric(15) primary key', $$
  sequencial_titulo_pagar numeric(15) references tresk_fin.titulo_pagar, data_adiantamento date,
  valor numeric(15,2)
$$);
create index if not exists adiantamento_fornecedor_titulo on tresk_fin.adiantamento_fornecedor (sequencial_titulo_pagar);

------------------------------------------------------------------------------------------------
-- Livestock purchases. A cattle purchase order of a company is settled (acerto) by an entry
-- note of the company; the rural producers' own notes of the purchase carry the order. A
-- settlement links further entry notes: tipo_nota "J" the notes it settles, "C" a complement
-- note (categoria_complemento set).
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_pec.ordem_compra_gado', 'id_ordem_compra_gado numeric(15) primary key', $$
  codigo_empresa numeric(6) references tresk_fis.empresa,
  id_entidade numeric(10) references tresk_ven.entidade, data_ordem date
$$);

call pg_temp.tabela('tresk_pec.acerto', 'id_acerto numeric(15) primary key', $$
  id_ordem_compra_gado numeric(15) references tresk_pec.ordem_compra_gado,
  sequencial_nota_entrada numeric(15) references tresk_mat.nota_entrada, data_acerto date
$$);

call pg_temp.tabela('tresk_pec.acerto_nota_fiscal', 'id_acerto_nota_fiscal numeric(15) primary key', $$
  id_acerto numeric(15) references tresk_pec.acerto,
  sequencial_nota_entrada numeric(15) references tresk_mat.nota_entrada, tipo_nota varchar(1),
  categoria_complemento numeric(6)
$$);
create index if not exists acerto_nota_fiscal_acerto on tresk_pec.acerto_nota_fiscal (id_acerto);

-- modelo_documento_fiscal as the producer typed it: "5" an NF-e, "4" the producer's paper note,
-- "7" not a fiscal document.
call pg_temp.tabela('tresk_pec.nota_fiscal_produtor', 'id_nota_fiscal_produtor numeric(15) primary key', $$
  id_ordem_compra_gado numeric(15) references tresk_pec.ordem_compra_gado,
  id_entidade numeric(10) references tresk_ven.entidade, id_propriedade_rural numeric(10),
  codigo_natureza_operacao numeric(4) references tresk_mat.natureza_operacao,
  modelo_documento_fiscal varchar(2), serie varchar(5), numero_nota_fiscal_produtor varchar(20),
  data_emissao date, chave_acesso varchar(44), valor_total numeric(15,2)
$$);
