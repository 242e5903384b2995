-- The items of a G130 entry that are registered goods, numbered.
select /*PRG# 8819*/ 'G140' reg,
       cast(row_number() over (order by ie.sequencial_item_entrada, b.id_bem) as text) num_item,
       -- a good without a main product is named by its material, as record 0200 lists it
       coalesce(case when m.tipo_material in ('M', 'S') then 'M' || m.codigo_material else p.codigo_produto end,
                'M' || m.codigo_material) cod_item
  from tresk_mat.item_entrada ie
  join tresk_fis.bem b on b.sequencial_item_entrada = ie.sequencial_item_entrada
  join tresk_mat.material m on m.codigo_material = ie.codigo_material
  left join tresk_ven.produto p on p.codigo_material = m.codigo_material and coalesce(p.principal, 1) = 1
 where ie.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
