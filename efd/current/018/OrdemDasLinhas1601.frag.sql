       l.cnpj_intermediador
  from linhas l
 order by l.cod_part nulls first, l.cod_part2 nulls first, l.cnpj_intermediador collate "C"
