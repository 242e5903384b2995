-- The entries behind the group's CIAP assets with a ledger row in the period.
bens as (
  select b.sequencial_item_entrada
    from tresk_fis.bem b
   where b.codigo_empresa in (select codigo_empresa from grupo)
     and exists (select 1
                   from tresk_fis.conta_corrente_ciap c
                  where c.id_bem = b.id_bem
                    and c.data_referencia between :data_inicial and :data_final)
),
