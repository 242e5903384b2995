  from (select false entrada, s.numero_item, s.id_item_nota, s.codigo_produto cod_item,
