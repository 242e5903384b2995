-- The items behind the CIAP assets that the period moves and does not write off.
bens as (
  select ie.id_item_nota
    from tresk_fis.bem b
    join tresk_mat.item_entrada ie on ie.sequencial_item_entrada = b.sequencial_item_entrada
   where b.codigo_empresa in (select codigo_empresa from grupo)
     and (b.data_baixa is null or b.data_baixa not between :data_inicial and :data_final)
     and exists (select 1
                   from tresk_fis.conta_corrente_ciap c
                  where c.id_bem = b.id_bem
                    and c.data_referencia between :data_inicial and :data_final)
),
