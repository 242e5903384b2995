         sum(x.peso) qtd
