  from (select false entrada, s.numero_item, s.id_item_nota,
               coalesce(s.codigo_produto, 'M' || cast(s.codigo_material as text)) cod_item,
