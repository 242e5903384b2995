select /*PRG# 8424*/ e.codigo_empresa
  from tresk_fis.empresa e
 where cast(e.codigo_empresa as text) = trim(cast(:codigo_empresa as text))
   and e.codigo_empresa in (select p.codigo_empresa from tresk.empresas_permitidas p)
