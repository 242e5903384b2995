       -- the other units the item set names the material in, for record 0220
       (select string_agg(distinct c.unidade_fonte, '|')
          from completos c
         where c.codigo_material = g.codigo_material
           and c.unidade_fonte <> c.unidade) unidades_item
