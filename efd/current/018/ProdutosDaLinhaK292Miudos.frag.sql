    from tresk_ven.produto k
   where k.codigo_produto = :codigo_produto
