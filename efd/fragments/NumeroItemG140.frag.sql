       row_number() over (order by b.id_bem) num_item,
