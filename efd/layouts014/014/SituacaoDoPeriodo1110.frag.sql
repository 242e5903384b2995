  -- documents count whatever their situation
 where c0.id_container = :ID_CONTAINER
   and v.codigo_produto ~ '^[0-9]+$'
   and cast(v.codigo_produto as numeric) = :CODIGO_PRODUTO
