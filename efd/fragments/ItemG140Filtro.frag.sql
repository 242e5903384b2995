   and v.id_item_nota = :ID_ITEM_NOTA
