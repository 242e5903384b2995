-- Fiscal schema and the company table every part of the module reads.
-- Further columns of tresk_fis.empresa are added by the later schema files that need them.
grant usage on schema tresk_fis to tresk_user;

create table if not exists tresk_fis.empresa (
  codigo_empresa numeric(6) primary key,
  razao_social   varchar(100) not null,
  logotipo       bytea
);
alter table tresk_fis.empresa owner to tresk;
grant select on tresk_fis.empresa to tresk_user;
