         -- the weight for items in KG, else the quantity
         case when coalesce(p.codigo_unidade_medida, m.codigo_unidade_medida) = 'KG' then b.peso
              else b.quantidade end quantidade
