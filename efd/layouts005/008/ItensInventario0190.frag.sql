                          and p.principal = 1))
          or m.tipo_material = 'M')
