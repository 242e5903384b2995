  -- a transport exit: the DIPAM code of its category, else the product
  select coalesce((select cast(pd.codigo_ipm as text)
                     from tresk_fis.parametro_dipam pd
                     join tresk_fis.parametro_livros pl on pl.id_parametro_livro = pd.id_parametro_livro
                    where pl.codigo_empresa = v.codigo_empresa
                      and pd.sequencial_categoria_pedido = v.sequencial_categoria_pedido),
                  v.codigo_produto),
         ci.codigo_municipio_ibge,
         coalesce(v.valor_total, 0),
         v.unidade_medida
    from tresk_fis.v_nota_saida_icms v
