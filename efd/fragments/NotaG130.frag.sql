       v.id_nota_fiscal,
       v.id_item_nota
