-- One line per order number and item.
 group by k.reg, left(k.nro_op, 30), k.cod_item, k.codigo_produto
 order by left(k.nro_op, 30), left(k.cod_item, 60)
