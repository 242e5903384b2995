select /*PRG# 8819*/ '9900' reg, c.caracter reg_blc, c.numero qtd_reg_blc
  from tresk.clausula_in c
 where c.chave = 2
   and c.numero > 0
 order by c.caracter collate "C"
