  -- entries whose category lacks the adjustment code of the rate difference (key 16)
  union all
  select 'Notas de Entrada com Diferencial de Alíquota aonde na Categoria não está Parametrizado o Código de Ajuste',
         'Nota Entrada', 'Serie Nota', 'Categoria Entrada', ' ', cast(n.nota_entrada as text), cast(n.serie as text),
         cast(n.sequencial_categoria_entrada as text), ' '
    from tresk_mat.nota_entrada n
   where n.sequencial_nota_entrada in (select k.numero from tresk.clausula_in k where k.chave = 16)
