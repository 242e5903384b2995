 order by s.coluna_codigo, s.relatorio, s.codigo, s.nome
