  -- an entry item with its company and category, for the book-observation sources
  select v.codigo_material, coalesce(cast(v.codigo_produto as text), 'M' || v.codigo_material),
         v.descricao, v.unidade_medida, v.ncm, v.aliquota_icms, v.cest
    from entradas v
    join tresk_fis.empresa e on e.codigo_empresa = v.codigo_empresa
    join tresk_mat.categoria_nota_entrada ce on ce.sequencial_categoria_entrada = v.categoria
