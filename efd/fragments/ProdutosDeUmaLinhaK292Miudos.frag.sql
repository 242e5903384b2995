    -- the product of the one K291 line the query is opened for
    from tresk_ven.produto k
   where k.codigo_produto = :codigo_produto
