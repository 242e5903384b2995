                       else g.ncm
                  end, '.', '')), 8, '0'), 1, 8), ' ') cod_ncm,
       coalesce(g.codigo_ex_ipi, ' ') ex_ipi,
