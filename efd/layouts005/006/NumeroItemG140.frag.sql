       -- every item of the document that brought in an asset
       row_number() over (order by v.id_item_nota, b.id_bem) num_item,
