    -- the products of the period's K291 lines (scratch key 92)
    from tresk.clausula_in c
    join tresk_ven.produto k on k.codigo_produto = trim(c.caracter)
   where c.chave = 92
