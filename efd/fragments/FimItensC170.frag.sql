-- C170: the entry items of the document, and each item's description.
         where e.id_nota_fiscal = :ID_NOTA_FISCAL
           and e.cod_sit not in ('02', '03', '04', '05')
           and e.geraregistroitem = 1) i
  left join tresk_mat.material m on m.codigo_material = i.codigo_material
  -- the description is the material's main product's (one at most, so that an item is never
  -- repeated), else the material's name
--#include ProdutoPrincipalC170
