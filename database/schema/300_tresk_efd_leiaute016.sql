-- The companies that layout 016 declares together: those whose trimmed CNPJ is the company's
-- (the company itself always, also without a CNPJ).
create or replace function tresk_fis.empresas_mesmo_cnpj(p_codigo_empresa numeric)
  returns setof numeric
  language sql stable
as $$
  select g.codigo_empresa
    from tresk_fis.empresa e
    join tresk_fis.empresa g on g.codigo_empresa = e.codigo_empresa or trim(g.cgc) = trim(e.cgc)
   where e.codigo_empresa = p_codigo_empresa
$$;
grant execute on function tresk_fis.empresas_mesmo_cnpj(numeric) to tresk_user;

-- The module binds numbers as floating point.
create or replace function tresk_fis.empresas_mesmo_cnpj(p_codigo_empresa double precision)
  returns setof numeric
  language sql stable
as $$
  select tresk_fis.empresas_mesmo_cnpj(p_codigo_empresa::numeric)
$$;
grant execute on function tresk_fis.empresas_mesmo_cnpj(double precision) to tresk_user;
