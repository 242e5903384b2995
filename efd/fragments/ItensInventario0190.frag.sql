                          and p.principal = 1
                          and cast(p.codigo_produto as text) in (select k.caracter from tresk.clausula_in k where k.chave = 10)))
          or (m.tipo_material = 'M'
              and m.codigo_material in (select k.numero from tresk.clausula_in k where k.chave = 6)))
