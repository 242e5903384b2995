         b.peso,
         b.quantidade
