-- What block K of the EFD reads of the suite's production, livestock, stock and sales: the
-- production orders with their lines, families and groups, production lots and their
-- parameters, slaughter lots and carcass weighings, quartering and deboning weighings,
-- material requisitions, technical sheets, the stock and product ledgers, processing returns,
-- product transformations and dispatched order lots.
--
-- These tables belong to other parts of the suite; only the columns the tax files read are
-- here. Each table is created when missing and each column added when missing. Safe to apply
-- again.
--
-- Quantities of a product are its PESO when the product's unit is 'KG', else its piece count.
-- A product's group (tresk_ven.produto.id_grupo) gives its family and so its cost order; the
-- raw-material list of a group (tresk_pcp.grupo_materia_prima) names the products consumed
-- when the group's products are made (the quarters deboned, the cattle slaughtered).

set local role tresk;
\ir lib/tabela.sql

grant usage on schema tresk_pcp, tresk_pec to tresk_user;

-- movimentacao_producao 'M': the product is produced through its product ledger.
call pg_temp.colunas('tresk_ven.produto', 'id_grupo numeric(6), movimentacao_producao varchar(1)');

create table if not exists tresk_pcp.familia (
  id_familia  numeric(6) primary key,
  descricao   varchar(60) not null,
  ordem_custo numeric(6)
);

-- apuracao_rendimento: 'P' the yield of the group is taken by production ('P' when null).
create table if not exists tresk_pcp.grupo (
  id_grupo            numeric(6) primary key,
  descricao           varchar(60) not null,
  id_familia          numeric(6) references tresk_pcp.familia,
  apuracao_rendimento varchar(1)
);

create table if not exists tresk_pcp.grupo_materia_prima (
  id_grupo           numeric(6) not null references tresk_pcp.grupo,
  sequencial_produto numeric(10) not null references tresk_ven.produto,
  primary key (id_grupo, sequencial_produto)
);

-- tipo_processo 'B': production by other parties (processing outside).
create table if not exists tresk_pcp.linha_producao (
  id_linha_producao numeric(6) primary key,
  codigo_empresa    numeric(6) not null references tresk_fis.empresa,
  descricao         varchar(60) not null,
  tipo_processo     varchar(1)
);

-- Production orders. operacao 'P' production, 'R' reprocessing, 'C' reclassification; origem
-- 'M' slaughter (raw material), 'B' processing by other parties; producao_conjunta 1 joint.
create table if not exists tresk_pcp.tabela_pcp (
  id_tabela_pcp     numeric(10) primary key,
  data_programacao  timestamp(0) not null,
  data_encerramento timestamp(0),
  operacao          varchar(1) not null,
  origem            varchar(1),
  producao_conjunta numeric(1),
  id_linha_producao numeric(6) references tresk_pcp.linha_producao,
  id_familia        numeric(6) references tresk_pcp.familia
);

-- The product an order makes (reclassification: the product reclassified).
create table if not exists tresk_pcp.ordem_producao (
  id_ordem_producao  numeric(10) primary key,
  id_tabela_pcp      numeric(10) not null references tresk_pcp.tabela_pcp,
  sequencial_produto numeric(10) not null references tresk_ven.produto
);

create table if not exists tresk_pcp.item_tabela_pcp (
  id_item_tabela_pcp   numeric(10) primary key,
  id_tabela_pcp        numeric(10) not null references tresk_pcp.tabela_pcp,
  sequencial_produto   numeric(10) not null references tresk_ven.produto,
  quantidade_produzida numeric(15,3)
);

create table if not exists tresk_pcp.parametro_lote (
  id_parametro_lote numeric(6) primary key,
  descricao         varchar(60) not null,
  origem            varchar(1),
  rendimento        numeric(1),
  sobra_producao    numeric(1)
);

-- Production lots. especie_movimento 'PRD' production, 'REP' reprocessing.
create table if not exists tresk_pcp.lote_entrada (
  id_lote_entrada     numeric(15) primary key,
  id_tabela_pcp       numeric(10) references tresk_pcp.tabela_pcp,
  id_item_tabela_pcp  numeric(10) references tresk_pcp.item_tabela_pcp,
  sequencial_produto  numeric(10) not null references tresk_ven.produto,
  codigo_almoxarifado numeric(6) references tresk_mat.almoxarifado,
  id_parametro_lote   numeric(6) references tresk_pcp.parametro_lote,
  especie_movimento   varchar(3),
  data_producao       timestamp(0),
  peso                numeric(15,3),
  quantidade          numeric(15,3),
  data_cancelamento   timestamp(0)
);

create table if not exists tresk_pcp.pesagem_produto (
  id_pesagem_produto  numeric(15) primary key,
  id_tabela_pcp       numeric(10) references tresk_pcp.tabela_pcp,
  sequencial_produto  numeric(10) not null references tresk_ven.produto,
  id_parametro_lote   numeric(6) references tresk_pcp.parametro_lote,
  codigo_almoxarifado numeric(6) references tresk_mat.almoxarifado,
  data_pesagem        timestamp(0),
  peso                numeric(15,3)
);

create table if not exists tresk_pcp.ficha_tecnica (
  id_ficha_tecnica   numeric(10) primary key,
  sequencial_produto numeric(10) not null references tresk_ven.produto
);
create table if not exists tresk_pcp.ficha_tecnica_item (
  id_ficha_tecnica_item numeric(10) primary key,
  id_ficha_tecnica      numeric(10) not null references tresk_pcp.ficha_tecnica,
  codigo_material       numeric(10) not null references tresk_mat.material
);
create table if not exists tresk_pcp.ficha_tecnica_item_sub (
  id_ficha_tecnica_item numeric(10) not null references tresk_pcp.ficha_tecnica_item,
  codigo_material       numeric(10) not null references tresk_mat.material,
  primary key (id_ficha_tecnica_item, codigo_material)
);

-- Entry notes that return goods processed by other parties; tipo_retorno 'A' the goods applied.
create table if not exists tresk_pcp.tabela_pcp_ret_beneficiamento (
  id_tabela_pcp           numeric(10) not null references tresk_pcp.tabela_pcp,
  sequencial_nota_entrada numeric(15) not null references tresk_mat.nota_entrada,
  tipo_retorno            varchar(1),
  primary key (id_tabela_pcp, sequencial_nota_entrada)
);

create table if not exists tresk_pcp.transformacao_produto (
  id_transformacao_produto numeric(10) primary key,
  produto_origem           numeric(10) not null references tresk_ven.produto,
  produto_destino          numeric(10) not null references tresk_ven.produto,
  codigo_almoxarifado      numeric(6) references tresk_mat.almoxarifado,
  data_fechamento          timestamp(0)
);
create table if not exists tresk_pcp.transformacao_produto_item (
  id_transformacao_produto_item numeric(10) primary key,
  id_transformacao_produto      numeric(10) not null references tresk_pcp.transformacao_produto,
  id_lote_entrada               numeric(15) not null references tresk_pcp.lote_entrada
);

-- Slaughter: a lot of a cattle purchase on a slaughter line, its carcasses (two half
-- carcasses weighed: peso1, peso2), the quarters cut from them and the deboning weighings.
create table if not exists tresk_pec.lote_abate (
  id_lote_abate         numeric(10) primary key,
  id_ordem_compra_gado  numeric(15) references tresk_pec.ordem_compra_gado,
  id_linha_producao     numeric(6) references tresk_pcp.linha_producao,
  id_especie_gado       numeric(6) references tresk_pec.especie_gado,
  data                  date not null,
  data_encerramento     timestamp(0),
  usuario_encerramento  varchar(30)
);
create table if not exists tresk_pec.carcaca_pesagem (
  id_carcaca_pesagem numeric(15) primary key,
  id_lote_abate      numeric(10) not null references tresk_pec.lote_abate,
  peso1              numeric(15,3),
  peso2              numeric(15,3)
);
create table if not exists tresk_pcp.quarteio (
  id_quarteio        numeric(15) primary key,
  id_carcaca_pesagem numeric(15) not null references tresk_pec.carcaca_pesagem,
  id_lote_entrada    numeric(15) not null references tresk_pcp.lote_entrada
);
-- What goes into deboning, weighed per order and product; id_lote_entrada the weighed lot.
create table if not exists tresk_pec.pesagem_desossa (
  id_pesagem_desossa numeric(15) primary key,
  id_ordem_producao  numeric(10) not null references tresk_pcp.ordem_producao,
  sequencial_produto numeric(10) not null references tresk_ven.produto,
  id_lote_entrada    numeric(15) references tresk_pcp.lote_entrada,
  data_pesagem       timestamp(0) not null,
  peso               numeric(15,3)
);

-- Material requisitions served to production.
create table if not exists tresk_mat.requisicao (
  id_requisicao       numeric(15) primary key,
  id_tabela_pcp       numeric(10) references tresk_pcp.tabela_pcp,
  sequencial_produto  numeric(10) references tresk_ven.produto,
  codigo_almoxarifado numeric(6) references tresk_mat.almoxarifado,
  data_atendimento    timestamp(0)
);
create table if not exists tresk_mat.item_requisicao (
  id_item_requisicao  numeric(15) primary key,
  id_requisicao       numeric(15) not null references tresk_mat.requisicao,
  codigo_material     numeric(10) not null references tresk_mat.material,
  quantidade_retirada numeric(15,6)
);

-- Stock ledger of materials. operacao 'E' entry, 'S' exit; origem 'M' a manual entry;
-- id_acerto and id_lote_abate_preco mark the slaughter-price settlement of cattle.
create table if not exists tresk_mat.conta_corrente_estoque (
  sequencial_estoque  numeric(15) primary key,
  codigo_material     numeric(10) not null references tresk_mat.material,
  codigo_almoxarifado numeric(6) references tresk_mat.almoxarifado,
  data_saldo          date not null,
  operacao            varchar(1) not null,
  origem              varchar(1),
  quantidade          numeric(15,3),
  id_acerto           numeric(15),
  id_lote_abate_preco numeric(15),
  id_item_tabela_pcp  numeric(10) references tresk_pcp.item_tabela_pcp
);
create or replace view tresk_mat.v_conta_corrente_estoque as
select * from tresk_mat.conta_corrente_estoque;

alter table tresk_mat.nota_entrada add column if not exists data_entrada date;
alter table tresk_mat.item_entrada add column if not exists aplicacao_direta numeric(1) default 0;

-- An entry item booked as several materials.
create table if not exists tresk_mat.item_entrada_composto (
  id_item_entrada_composto numeric(15) primary key,
  sequencial_item_entrada  numeric(15) not null references tresk_mat.item_entrada,
  codigo_material          numeric(10) not null references tresk_mat.material,
  sequencial_estoque       numeric(15) references tresk_mat.conta_corrente_estoque
);

-- Product ledger: quantidade in the product's unit, quantidade2 the pieces.
create table if not exists tresk_ven.conta_corrente_produto (
  sequencial_conta_corrente numeric(15) primary key,
  sequencial_produto        numeric(10) not null references tresk_ven.produto,
  codigo_almoxarifado       numeric(6) references tresk_mat.almoxarifado,
  id_item_tabela_pcp        numeric(10) references tresk_pcp.item_tabela_pcp,
  data_saldo                date not null,
  operacao                  varchar(1) not null,
  quantidade                numeric(15,3),
  quantidade2               numeric(15,3)
);

-- Dispatched order items: the ledger entry of the product dispatched and the lots it was
-- taken from.
create table if not exists tresk_ven.item_pedido (
  sequencial_item_pedido     numeric(15) primary key
);
call pg_temp.colunas('tresk_ven.item_pedido', $$
  seq_conta_corrente_entrada numeric(15) references tresk_ven.conta_corrente_produto
$$);
create table if not exists tresk_ven.item_pedido_lote (
  id_item_pedido_lote    numeric(15) primary key,
  sequencial_item_pedido numeric(15) not null references tresk_ven.item_pedido,
  id_lote_entrada        numeric(15) not null references tresk_pcp.lote_entrada,
  peso                   numeric(15,3)
);

-- The production orders of a period as the block K procedure leaves them for the run's K235
-- queries: the run's scratch, private to its session as tresk.clausula_in is (same registry,
-- same id; ended sessions' rows go with tresk.clausula_in_limpa()), so that two runs of one
-- month never meet on them. Statements use tresk_fis.bloco_k230 as a plain table.
do $$
begin
  -- (a database built before kept them in one table for every session)
  if exists (select 1 from pg_class c join pg_namespace n on n.oid = c.relnamespace
              where n.nspname = 'tresk_fis' and c.relname = 'bloco_k230' and c.relkind = 'r') then
    drop table tresk_fis.bloco_k230;
  end if;
end
$$;
create unlogged table if not exists tresk_fis.bloco_k230_dados (
  sessao             integer not null
                     default tresk.clausula_in_registra(),
  id_bloco_k230      bigint generated always as identity primary key,
  id_apuracao_icms   numeric(10) not null,
  id_tabela_pcp      numeric(10) not null,
  numero_op          varchar(30),
  codigo_produto     varchar(20)
);
create index if not exists bloco_k230_dados_sessao
  on tresk_fis.bloco_k230_dados (sessao, numero_op, codigo_produto);
alter table tresk_fis.bloco_k230_dados alter column sessao set (n_distinct = 1);

create or replace view tresk_fis.bloco_k230 as
select id_bloco_k230, id_apuracao_icms, id_tabela_pcp, numero_op, codigo_produto
  from tresk_fis.bloco_k230_dados
 where sessao = (select tresk.clausula_in_sessao_atual());

-- The session named once per statement, as tresk.clausula_in does.
create or replace rule bloco_k230_insere as on insert to tresk_fis.bloco_k230 do instead
  insert into tresk_fis.bloco_k230_dados (sessao, id_apuracao_icms, id_tabela_pcp, numero_op, codigo_produto)
  values ((select tresk.clausula_in_registra()), new.id_apuracao_icms, new.id_tabela_pcp, new.numero_op,
          new.codigo_produto);

grant select on all tables in schema tresk_pcp to tresk_user;
grant select on tresk_pec.lote_abate, tresk_pec.carcaca_pesagem, tresk_pec.pesagem_desossa,
  tresk_mat.requisicao, tresk_mat.item_requisicao, tresk_mat.conta_corrente_estoque,
  tresk_mat.v_conta_corrente_estoque, tresk_mat.item_entrada_composto, tresk_ven.conta_corrente_produto,
  tresk_ven.item_pedido, tresk_ven.item_pedido_lote to tresk_user;
grant select, insert, delete on tresk_fis.bloco_k230 to tresk_user;
