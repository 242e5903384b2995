   where b.codigo_empresa in (select codigo_empresa from grupo)
