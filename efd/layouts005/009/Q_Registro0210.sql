-- The components of a product's bill of materials: its own lines that point to no component
-- bill, and the lines of the component bills its lines point to (one level). The quantity is per
-- kilogram of the product's net weight, or 1 when the product has no weight.
with produto as (
  select p.id_ficha_tecnica, p.peso_liquido
    from tresk_ven.produto p
   where cast(p.codigo_produto as text) = :codigo_produto
),
linhas as (
  select i.codigo_material, i.quantidade
    from produto p
    join tresk_pcp.ficha_tecnica_item i on i.id_ficha_tecnica = p.id_ficha_tecnica
   where i.id_ficha_tecnica_componente is null
  union all
  select c.codigo_material, c.quantidade
    from produto p
    join tresk_pcp.ficha_tecnica_item i on i.id_ficha_tecnica = p.id_ficha_tecnica
    join tresk_pcp.ficha_tecnica_item c on c.id_ficha_tecnica = i.id_ficha_tecnica_componente
),
componentes as (
  select distinct l.codigo_material,
         case when coalesce(p.peso_liquido, 0) = 0 then 1 else l.quantidade / p.peso_liquido end quantidade,
         0 perda
    from linhas l
   cross join produto p
)
select /*PRG# 8819*/ '0210' "REG",
       substr(cast(c.codigo_material as text), 1, 60) "COD_ITEM_COMP",
       replace(to_char(round(c.quantidade, 6), 'FM9999999999999990.000000'), '.', ',') "QTD_COMP",
       replace(to_char(c.perda, 'FM9999999999999990.0000'), '.', ',') "PERDA"
  from componentes c
 order by c.codigo_material, c.quantidade
