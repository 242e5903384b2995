-- Which companies each user may work with: the table behind tresk.permissao_empresa and the
-- view tresk.empresas_permitidas, which the company lists and searches of the module filter by.
-- Safe to apply again.

set local role tresk;
\ir lib/tabela.sql

-- One row per user and company. A row without company opens every company to that user.
-- User names compare without case, as in tresk.usuario_direito.
call pg_temp.tabela('tresk.usuario_empresa', $$
  usuario varchar(128) not null,
  codigo_empresa numeric(6) references tresk_fis.empresa (codigo_empresa) on delete cascade
$$);
create unique index if not exists usuario_empresa_usuario_empresa
  on tresk.usuario_empresa (lower(usuario), codigo_empresa);

-- 1 when the connected user may work with the company, else 0 (also for a null code).
-- session_user, not current_user: clients work after SET ROLE tresk_user.
create or replace function tresk.permissao_empresa(p_codigo_empresa numeric)
  returns integer
  language sql stable parallel safe
as $$
  select case
           when p_codigo_empresa is not null
                and exists (select 1
                              from tresk.usuario_empresa u
                             where lower(u.usuario) = lower(session_user::text)
                               and (u.codigo_empresa = p_codigo_empresa or u.codigo_empresa is null))
           then 1 else 0
         end
$$;
grant execute on function tresk.permissao_empresa(numeric) to tresk_user;

-- The companies the connected user may work with.
create or replace view tresk.empresas_permitidas as
select e.codigo_empresa
  from tresk_fis.empresa e
 where exists (select 1
                 from tresk.usuario_empresa u
                where lower(u.usuario) = lower(session_user::text)
                  and (u.codigo_empresa = e.codigo_empresa or u.codigo_empresa is null));
grant select on tresk.empresas_permitidas to tresk_user;
