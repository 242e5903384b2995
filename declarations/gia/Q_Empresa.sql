-- The company of the run, among those the user may work with.
select e.codigo_empresa,
       '(' || lpad(e.codigo_empresa::text, 2, '0') || ') ' || e.razao_social nome,
       e.uf
  from tresk_fis.empresa e
 where e.codigo_empresa = :codigo_empresa
   and e.codigo_empresa in (select p.codigo_empresa from tresk.empresas_permitidas p)
