-- Catalogues behind the fiscal documents: units and their conversions, materials and the
-- products sold from them, the operation natures (the CFOP table), the EFD document models
-- and the entry and sales categories with their book and record switches.
-- Safe to apply again on a database that has it.

set local role tresk;
\ir lib/tabela.sql

grant usage on schema tresk_mat to tresk_user;

call pg_temp.tabela('tresk_mat.unidade_medida',
                    'codigo_unidade_medida varchar(6) primary key, descricao varchar(60) not null');

-- Material families; imprime_inventario = 1 puts the family's materials in the inventory.
call pg_temp.tabela('tresk_mat.familia', $$
  codigo_familia numeric(6) primary key, descricao varchar(60) not null,
  imprime_inventario numeric(1) default 1
$$);

-- Materials. tipo_material "M" material (bought and used), "P" product (sold; its products
-- in tresk_ven.produto). The unit is the stock unit; codigo_ncm is the NCM of the material's
-- fiscal classification (eight digits).
call pg_temp.tabela('tresk_mat.material', $$
  codigo_material numeric(10) primary key, nome varchar(120) not null,
  tipo_material varchar(1) not null default 'M' check (tipo_material in ('M', 'P')),
  codigo_unidade_medida varchar(6) not null references tresk_mat.unidade_medida,
  codigo_familia numeric(6) references tresk_mat.familia, codigo_ncm varchar(8),
  codigo_cest varchar(7), codigo_ex_ipi varchar(3), codigo_lst varchar(5),
  id_classificacao_fiscal numeric(10), id_tipo_item_efd numeric(6), id_genero_item numeric(6),
  id_classificacao_item_nfe numeric(6), aliquota_icms_interno numeric(7,4),
  custo_mercado numeric(21,6), aplicacao_direta numeric(1) default 0,
  padrao_codigo_barra varchar(2), situacao varchar(1) default 'A', data_cadastro date
$$);

-- Unit conversions of a material: one unit of codigo_unidade_medida is fator_conversao stock
-- units (records 0220).
call pg_temp.tabela('tresk_mat.conversao_unidade', $$
  codigo_material numeric(10) not null references tresk_mat.material,
  codigo_unidade_medida varchar(6) not null references tresk_mat.unidade_medida,
  fator_conversao numeric(15,6) not null check (fator_conversao > 0),
  primary key (codigo_material, codigo_unidade_medida)
$$);

-- Products. The item code of a document is the product code, or "M" followed by the material
-- code when the item has no product. A material may have several products; PRINCIPAL = 1
-- marks the main one.
create table if not exists tresk_ven.produto (
  sequencial_produto     numeric(10) primary key,
  codigo_produto         varchar(20) not null unique,
  codigo_material        numeric(10) not null references tresk_mat.material,
  descricao              varchar(120) not null,
  descricao_faturamento  varchar(120),
  descricao_exportacao   varchar(120),
  principal              numeric(1) not null default 1,
  codigo_barra           varchar(14),
  codigo_unidade_medida  varchar(6) references tresk_mat.unidade_medida,
  codigo_ncm             varchar(8),
  aliquota_reducao_icms  numeric(7,4),
  custo                  numeric(21,6),
  situacao               varchar(1) default 'A'
);
create index if not exists produto_material on tresk_ven.produto (codigo_material);
create unique index if not exists produto_um_principal on tresk_ven.produto (codigo_material)
  where principal = 1;
grant select on tresk_ven.produto to tresk_user;

-- The CFOP table: codigo_natureza_operacao is the four-digit CFOP. operacao "E" entry,
-- "S" exit; tipo_natureza "DE" within the state, "FE" other states, "EX" abroad.
call pg_temp.tabela('tresk_mat.natureza_operacao', $$
  codigo_natureza_operacao numeric(4) primary key check (codigo_natureza_operacao between 1000 and 7999),
  nome varchar(250) not null, operacao varchar(1) not null check (operacao in ('E', 'S')),
  tipo_natureza varchar(2) not null check (tipo_natureza in ('DE', 'FE', 'EX')),
  operacao_st_dief varchar(2)
$$);

-- EFD document models: CODIGO is the model code of the EFD table 4.1.1 ("01", "55", "65"...).
call pg_temp.tabela('tresk_fis.modelo_documento_efd', $$
  id_modelo_documento_efd numeric(6) primary key, codigo varchar(2) not null unique,
  descricao varchar(120) not null, eletronico numeric(1) default 0
$$);

------------------------------------------------------------------------------------------------
-- Categories. A document belongs to the tax books when its category has livro_fiscal = 1, and
-- to an EFD record when the record's switch efd_registro<record> is 1; the Sintegra switches
-- registro_<type> do the same for the Sintegra file. Entry documents point to an entry
-- category, exit documents to a sales category.
------------------------------------------------------------------------------------------------

create table if not exists tresk_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric(6) primary key,
  descricao                    varchar(100) not null,
  livro_fiscal                 numeric(1) not null default 1,
  id_modelo_documento_efd      numeric(6) references tresk_fis.modelo_documento_efd,
  operacao                     varchar(3),
  sub_operacao                 varchar(3),
  importacao                   numeric(1) default 0,
  nota_complemento             numeric(1) default 0,
  nota_energia_eletrica        numeric(1) default 0,
  observacao_livro_fiscal      varchar(500),
  possui_regime_especial       numeric(1) default 0,
  codigo_ajuste_dif_aliquota   varchar(10),
  codigo_ipm                   numeric(6),
  isenta_valor_contabil        numeric(1) default 0
);

create table if not exists tresk_ven.categoria_pedido (
  sequencial_categoria_pedido numeric(6) primary key,
  categoria                   varchar(100) not null,
  livro_fiscal                numeric(1) not null default 1,
  id_modelo_documento_efd     numeric(6) references tresk_fis.modelo_documento_efd,
  operacao                    varchar(3),
  sub_operacao                varchar(3),
  tipo_documento              numeric(1) default 1,
  valor_fundersul             numeric(7,4),
  codigo_ipm                  numeric(6),
  isenta_valor_contabil       numeric(1) default 0
);

-- The same record switches on both category tables.
do $$
declare
  v_tabela   text;
  v_registro text;
begin
  foreach v_tabela in array array['tresk_mat.categoria_nota_entrada', 'tresk_ven.categoria_pedido'] loop
    foreach v_registro in array array[
        '0015', '0150', '0190', '0200', '0220', '0400', '0450', '0460', '1105', '1400',
        'c100', 'c110', 'c113', 'c114', 'c115', 'c120', 'c130', 'c140', 'c141', 'c160',
        'c170', 'c172', 'c176', 'c190', 'c300', 'c310', 'c320', 'c321', 'c350', 'c370',
        'c390', 'c400', 'c500', 'c510', 'c590', 'd100', 'd110', 'd120', 'd130', 'd160',
        'd162', 'd190', 'd500', 'd510', 'd590'] loop
      execute format('alter table %s add column if not exists efd_registro%s numeric(1) not null default 0',
                     v_tabela, v_registro);
    end loop;
    foreach v_registro in array array[
        '50', '51', '53', '54', '55', '56', '60', '61', '70', '71', '74', '75', '76', '77',
        '85', '86', '88st', '88_grf'] loop
      execute format('alter table %s add column if not exists registro_%s numeric(1) not null default 0',
                     v_tabela, v_registro);
    end loop;
  end loop;
end
$$;

grant select on tresk_mat.categoria_nota_entrada, tresk_ven.categoria_pedido to tresk_user;
