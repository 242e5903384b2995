   where v.codigo_empresa in (select codigo_empresa from grupo)
