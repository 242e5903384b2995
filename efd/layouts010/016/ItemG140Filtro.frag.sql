   and v.id_item_nota = :ID_ITEM_NOTA
   -- layout 016: the item of the G125 line's asset
   and b.id_bem = :ID_BEM
