-- The EFD inventory (block H) as the generator windows prepare and edit it, and what the
-- inventory account search of those windows reads from the chart of accounts.
-- Safe to apply again; another file may have made the chart of accounts first, so the columns
-- read here are added when missing.

set local role tresk;
\ir lib/tabela.sql

create sequence if not exists tresk_fis.sq_inventario_efd;
grant usage, select on sequence tresk_fis.sq_inventario_efd to tresk_user;

------------------------------------------------------------------------------------------------
-- Saved inventory: one row per inventory line of a company, period and base date. empresa
-- holds the company code as text (the windows compare it with the code written as text).
-- ind_prop: 0 own stock held by the company, 1 own stock held by a third party, 2 a third
-- party's stock held by the company; cod_part is then that party's entity, and
-- codigo_almoxarifado the warehouse its stock sits in (null for own warehouses).
-- Quantities and values keep what the user typed: the generators truncate them when they write.
------------------------------------------------------------------------------------------------

call pg_temp.tabela('tresk_fis.inventario_efd', $$
  id_inventario_efd numeric(15) primary key default nextval('tresk_fis.sq_inventario_efd'),
  empresa varchar(10) not null, data_inicial date not null, data_final date not null,
  data_base date, cod_item varchar(60), descricao varchar(250), unid varchar(6), qtd numeric,
  vl_unit numeric, vl_item numeric, ind_prop numeric(1) default 0 check (ind_prop in (0, 1, 2)),
  cod_part numeric(10), codigo_almoxarifado numeric(6)
$$, p_direitos => 'select, insert, update, delete');
create index if not exists inventario_efd_periodo
  on tresk_fis.inventario_efd (empresa, data_inicial, data_final, data_base);

------------------------------------------------------------------------------------------------
-- Chart of accounts: the account search of the inventory offers the active accounts of the
-- company and of the head offices it is a branch of (codigo_empresa, ativa = 1).
------------------------------------------------------------------------------------------------

call pg_temp.colunas('tresk_fis.conta_contabil',
                     'codigo_empresa numeric(6) references tresk_fis.empresa (codigo_empresa)');
create index if not exists conta_contabil_empresa on tresk_fis.conta_contabil (codigo_empresa, conta);
