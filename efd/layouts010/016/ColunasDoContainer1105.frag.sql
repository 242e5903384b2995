       -- the container and the period follow the written fields, for record 1110
       v.codigo_produto cod_item,
       c.id_container,
       a.id_apuracao_icms
