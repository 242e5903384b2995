                              and a.tipo_ajuste = 'PC')
