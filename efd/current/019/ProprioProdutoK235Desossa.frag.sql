     -- the K230 product itself apart
     and w.codigo_produto <> :codigo_produto
