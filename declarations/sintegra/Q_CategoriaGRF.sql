-- Whether an entry category is marked for São Paulo's GRF option (the window offers it then).
select c.sequencial_categoria_entrada
  from tresk_mat.categoria_nota_entrada c
 where c.registro_88_grf = 1
 limit 1
