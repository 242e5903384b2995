     -- not electricity: an electricity bill's items have a source of their own
     and coalesce(v.nota_energia_eletrica, 0) = 0
  union all
  -- ... entries of electricity categories with a book text and book observations (their C197
  -- lines come from the bill's adjustments, whatever the rate difference and the C197 switch) ...
  select 15, v.primeiro[1], v.primeiro[2], v.unidade_medida, v.codigo_material, coalesce(v.codigo_produto, 'M' || v.codigo_material)
    from entradas v
   where v.registro_efd = 'C100'
     and v.nota_energia_eletrica = 1
     and v.tem_texto_livro
     and v.tem_observacao
