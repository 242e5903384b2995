  left join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
