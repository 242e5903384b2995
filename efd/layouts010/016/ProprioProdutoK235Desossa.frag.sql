     -- the product is never its own input
     and w.sequencial_produto <> k.sequencial_produto
