),
dipam as (
  select l.codigo_empresa, d.sequencial_categoria_entrada, d.sequencial_categoria_pedido, d.codigo_ipm
    from tresk_fis.parametro_dipam d
    join tresk_fis.parametro_livros l on l.id_parametro_livro = d.id_parametro_livro
