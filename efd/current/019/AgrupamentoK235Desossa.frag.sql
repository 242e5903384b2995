   group by w.sequencial_produto, w.codigo_produto, w.codigo_material
