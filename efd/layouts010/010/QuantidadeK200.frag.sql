         sum(x.quantidade) qtd
