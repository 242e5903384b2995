       coalesce('P' || p.codigo_produto, 'P' || i.codigo_produto || '-' || i.id_item_nota) cod_item
