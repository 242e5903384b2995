             -- stock adjustments of slaughter-priced lots within the period, of the item types read
             and c.id_lote_abate_preco is not null
             and c.data_saldo between :data_inicial and :data_final
             and m.id_tipo_item_efd in (select id_tipo_item_efd from tipos)
           group by c.id_lote_abate_preco, c.data_saldo) l
