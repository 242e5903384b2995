 group by v.cfop, nat.nome
 order by v.cfop
