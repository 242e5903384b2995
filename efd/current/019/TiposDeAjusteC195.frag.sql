                              and a.tipo_ajuste in ('PC', 'EE'))
