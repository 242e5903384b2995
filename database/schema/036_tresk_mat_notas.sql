-- The purchase, sales and service notes behind the fiscal documents and their item tables
-- (where the review grids write the items' adjustment codes), the voided number ranges of
-- NF-e, NFC-e and CT-e, warehouses with their stock movements, and price tables.
-- Safe to apply again on a database that has it.

set local role tresk;
\ir lib/tabela.sql

grant usage on schema tresk_pdv to tresk_user;

-- Purchase notes; each booked one has its fiscal document.
call pg_temp.tabela('tresk_mat.nota_entrada', $$
  sequencial_nota_entrada numeric(15) primary key,
  id_nota_fiscal numeric(15) unique references tresk_nfe.nota_fiscal on delete cascade,
  codigo_empresa numeric(6) not null references tresk_fis.empresa,
  nota_entrada numeric(10) not null, serie varchar(5),
  sequencial_categoria_entrada numeric(6) not null references tresk_mat.categoria_nota_entrada,
  id_entidade numeric(10) references tresk_ven.entidade, data_emissao date not null, data_livro date
$$);

-- Sales notes. origem "M" manual, "P" from an order, "C" from a point-of-sale coupon.
call pg_temp.tabela('tresk_mat.nota_saida', $$
  sequencial_nota_saida numeric(15) primary key,
  id_nota_fiscal numeric(15) unique references tresk_nfe.nota_fiscal on delete cascade,
  codigo_empresa numeric(6) not null references tresk_fis.empresa, nota_saida numeric(10) not null,
  serie varchar(5),
  sequencial_categoria_pedido numeric(6) not null references tresk_ven.categoria_pedido,
  id_entidade numeric(10) references tresk_ven.entidade, data_emissao date not null,
  origem varchar(1) default 'M', sequencial_pedido numeric(15), sequencial_pdv numeric(10),
  id_cupom numeric(15), numero_cupom_fiscal numeric(10), data_emissao_cupom_fiscal date,
  id_nota_fiscal_referencia numeric(15) references tresk_nfe.nota_fiscal
$$);

call pg_temp.tabela('tresk_mat.item_entrada', $$
  sequencial_item_entrada numeric(15) primary key,
  sequencial_nota_entrada numeric(15) not null references tresk_mat.nota_entrada on delete cascade,
  id_item_nota numeric(15) unique references tresk_nfe.item_nota on delete cascade,
  codigo_material numeric(10) not null references tresk_mat.material,
  quantidade numeric(15,4) not null, valor_unitario numeric(21,10), codigo_almoxarifado numeric(6),
  id_categoria_bem numeric(10), codigo_bem_inicial varchar(20)
$$);

call pg_temp.tabela('tresk_ven.item_saida_produto', $$
  sequencial_item_saida numeric(15) primary key,
  sequencial_nota_saida numeric(15) not null references tresk_mat.nota_saida on delete cascade,
  id_item_nota numeric(15) unique references tresk_nfe.item_nota on delete cascade,
  sequencial_produto numeric(10) not null references tresk_ven.produto,
  quantidade numeric(15,4) not null, peso numeric(15,3), tipo_unidade_medida varchar(6),
  valor_unitario numeric(21,10), aliquota_icms numeric(7,4), valor_icms_nfe numeric,
  base_calculo_icms_st numeric, valor_ipi numeric, codigo_almoxarifado numeric(6)
$$);

call pg_temp.tabela('tresk_mat.item_nota_servico', $$
  sequencial_item_nota_servico numeric(15) primary key,
  sequencial_nota_saida numeric(15) not null references tresk_mat.nota_saida on delete cascade,
  id_item_nota numeric(15) unique references tresk_nfe.item_nota on delete cascade,
  descricao varchar(250) not null, quantidade numeric(15,4) not null default 1,
  valor_unitario numeric(21,10), codigo_lst varchar(5)
$$);

-- The fiscal item reflects the codes written into the module's item table, so that reading
-- them back from tresk_nfe.item_nota by id_item_nota gives what was just written. Runs as
-- tresk: the users may change these columns only through the item tables.
create or replace function tresk_mat.item_reflete_codigos_ajuste()
  returns trigger
  language plpgsql volatile security definer
  set search_path = pg_catalog, pg_temp
as $$
begin
  if new.id_item_nota is not null then
    update tresk_nfe.item_nota i
       set cod_ajuste_credito_presumido  = new.cod_ajuste_credito_presumido,
           id_historico_cred_presumido   = new.id_historico_cred_presumido,
           cod_ajuste_presumido_apuracao = new.cod_ajuste_presumido_apuracao,
           cod_ajuste_icms_desonerado    = new.cod_ajuste_icms_desonerado
     where i.id_item_nota = new.id_item_nota
       and (i.cod_ajuste_credito_presumido, i.id_historico_cred_presumido,
            i.cod_ajuste_presumido_apuracao, i.cod_ajuste_icms_desonerado)
           is distinct from
           (new.cod_ajuste_credito_presumido, new.id_historico_cred_presumido,
            new.cod_ajuste_presumido_apuracao, new.cod_ajuste_icms_desonerado);
  end if;
  return null;
end
$$;

-- The four adjustment-code columns that the review grids write, on each item table.
do $$
declare
  v_tabela text;
begin
  foreach v_tabela in array array['tresk_mat.item_entrada', 'tresk_ven.item_saida_produto',
                                  'tresk_mat.item_nota_servico'] loop
    execute format('alter table %s
                      add column if not exists cod_ajuste_credito_presumido  varchar(10),
                      add column if not exists id_historico_cred_presumido   numeric(10),
                      add column if not exists cod_ajuste_presumido_apuracao varchar(10),
                      add column if not exists cod_ajuste_icms_desonerado    varchar(10)', v_tabela);
    execute format('grant update (cod_ajuste_credito_presumido, id_historico_cred_presumido,
                                  cod_ajuste_presumido_apuracao, cod_ajuste_icms_desonerado)
                      on %s to tresk_user', v_tabela);
    execute format('drop trigger if exists item_reflete_codigos_ajuste on %s', v_tabela);
    execute format('create trigger item_reflete_codigos_ajuste
                      after update of cod_ajuste_credito_presumido, id_historico_cred_presumido,
                                      cod_ajuste_presumido_apuracao, cod_ajuste_icms_desonerado
                      on %s for each row execute function tresk_mat.item_reflete_codigos_ajuste()',
                   v_tabela);
  end loop;
end
$$;

------------------------------------------------------------------------------------------------
-- Voided number ranges (inutilização), per company, model series and number range.
------------------------------------------------------------------------------------------------

-- The three kinds share their columns; an NF-e range also tells its operation (indicador_operacao
-- 0 entry, 1 exit series, null when the series tells) and its protocol.
do $$
declare
  v record;
begin
  for v in select * from (values
             ('tresk_mat.inutilizacao_nfe', 'id_inutilizacao_nfe', 'indicador_operacao numeric(1),',
              'protocolo varchar(20), justificativa varchar(255),'),
             ('tresk_pdv.inutilizacao_nfce', 'id_inutilizacao_nfce', '', ''),
             ('tresk_fis.cte_inutilizacao', 'id_cte_inutilizacao', '', '')) t(tabela, chave, operacao, protocolo) loop
    execute format('create table if not exists %s (
                      %I             numeric(15) primary key,
                      codigo_empresa numeric(6) not null references tresk_fis.empresa,
                      serie          varchar(5) not null,
                      numero_inicial numeric(10) not null,
                      numero_final   numeric(10) not null,
                      %s
                      data_criacao   date not null,
                      %s
                      check (numero_final >= numero_inicial))', v.tabela, v.chave, v.operacao, v.protocolo);
    execute format('grant select on %s to tresk_user', v.tabela);
  end loop;
end
$$;

------------------------------------------------------------------------------------------------
-- Warehouses and stock. Stock and costs are read from the movements: one row per entry or
-- exit of a material in a warehouse (quantity signed, value the entry cost), and an opening
-- balance row per material. tresk_mat.estoque is the current balance of each warehouse.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_mat.almoxarifado', $$
  codigo_almoxarifado numeric(6) primary key,
  codigo_empresa numeric(6) not null references tresk_fis.empresa, descricao varchar(60) not null,
  terceiros numeric(1) default 0, id_entidade_relacionada numeric(10) references tresk_ven.entidade
$$);

-- origem: 'I' opening balance, 'E' entry item, 'S' exit item.
create sequence if not exists tresk_mat.sq_movimento_estoque;
create table if not exists tresk_mat.movimento_estoque (
  id_movimento_estoque numeric(15) primary key default nextval('tresk_mat.sq_movimento_estoque'),
  codigo_almoxarifado  numeric(6) not null references tresk_mat.almoxarifado,
  codigo_material      numeric(10) not null references tresk_mat.material,
  data_movimento       date not null,
  origem               varchar(1) not null check (origem in ('I', 'E', 'S')),
  quantidade           numeric(15,4) not null,
  valor                numeric(15,2),
  id_item_nota         numeric(15) references tresk_nfe.item_nota on delete cascade
);
alter sequence tresk_mat.sq_movimento_estoque owned by tresk_mat.movimento_estoque.id_movimento_estoque;
create index if not exists movimento_estoque_material
  on tresk_mat.movimento_estoque (codigo_material, codigo_almoxarifado, data_movimento);
grant select on tresk_mat.movimento_estoque to tresk_user;

create or replace view tresk_mat.estoque as
select m.codigo_almoxarifado, m.codigo_material, sum(m.quantidade) as quantidade,
       max(m.data_movimento) as data_ultimo_movimento
  from tresk_mat.movimento_estoque m
 group by m.codigo_almoxarifado, m.codigo_material;
grant select on tresk_mat.estoque to tresk_user;

-- Price tables: the price of a product from the day it takes effect.
create table if not exists tresk_ven.tabela_preco (
  sequencial_tabela_preco numeric(10) primary key,
  numero_tabela           numeric(6) not null unique,
  descricao               varchar(60) not null,
  cancelado               numeric(1) not null default 0
);
create table if not exists tresk_ven.tabela_preco_item (
  sequencial_tabela_preco numeric(10) not null references tresk_ven.tabela_preco,
  sequencial_produto      numeric(10) not null references tresk_ven.produto,
  data_vigencia           date not null,
  preco                   numeric(21,6) not null,
  primary key (sequencial_tabela_preco, sequencial_produto, data_vigencia)
);
grant select on tresk_ven.tabela_preco, tresk_ven.tabela_preco_item to tresk_user;
