  -- an exit item with its company and category, for the book-observation sources
  select v.codigo_material, coalesce(cast(v.codigo_produto as text), 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from saidas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
    join tresk_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = v.categoria
