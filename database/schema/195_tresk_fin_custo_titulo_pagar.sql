-- Cost apportionment of a payable title (the finance module's); the removal of a partial period
-- deletes the title its computation generated, with its cost rows.
create table if not exists tresk_fin.custo_titulo_pagar (
  id_custo_titulo_pagar   numeric(15) primary key,
  sequencial_titulo_pagar numeric(15) not null references tresk_fin.titulo_pagar,
  centro_custo            varchar(20),
  valor                   numeric(15,2)
);
create index if not exists custo_titulo_pagar_titulo on tresk_fin.custo_titulo_pagar (sequencial_titulo_pagar);
grant select, delete on tresk_fin.custo_titulo_pagar to tresk_user;
grant delete on tresk_fin.titulo_pagar to tresk_user;
