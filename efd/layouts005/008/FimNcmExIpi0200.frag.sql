                       else to_char(cast(nullif(tresk.so_numero(g.ncm), '') as numeric), 'FM00000000')
                  end, '.', ''), ' ', '')), 1, 8), '99999999'), ' ') cod_ncm,
       coalesce(substr(g.codigo_ex_ipi, 1, 3), ' ') ex_ipi,
