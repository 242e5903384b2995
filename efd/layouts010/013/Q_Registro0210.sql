-- The components of a product's bill of materials: its own lines that point to no component
-- bill, and the lines of the component bills its lines point to (lines of type "G" excluded).
with produto as (
  select p.sequencial_produto, p.id_ficha_tecnica, p.codigo_unidade_medida, p.peso_liquido
    from tresk_ven.produto p
   where cast(p.codigo_produto as text) = :codigo_produto
),
linhas as (
  select i.codigo_material, i.quantidade, i.codigo_unidade_medida
    from produto p
    join tresk_pcp.ficha_tecnica_item i on i.id_ficha_tecnica = p.id_ficha_tecnica
   where coalesce(i.tipo, ' ') <> 'G'
     and i.id_ficha_tecnica_componente is null
  union all
  select c.codigo_material, c.quantidade, c.codigo_unidade_medida
    from produto p
    join tresk_pcp.ficha_tecnica_item i on i.id_ficha_tecnica = p.id_ficha_tecnica
    join tresk_pcp.ficha_tecnica_item c on c.id_ficha_tecnica = i.id_ficha_tecnica_componente
   where coalesce(i.tipo, ' ') <> 'G'
),
componentes as (
--#include ItemComponente0210
         m.codigo_material, m.codigo_unidade_medida, m.tipo_material,
         case when p.codigo_unidade_medida is distinct from l.codigo_unidade_medida and coalesce(p.peso_liquido, 0) <> 0
              then l.quantidade / p.peso_liquido else l.quantidade end quantidade,
         0 perda
    from linhas l
   cross join produto p
    join tresk_mat.material m on m.codigo_material = l.codigo_material
--#include ProdutoDoComponente0210
)
select /*PRG# 8819*/ '0210' "REG",
       substr(c.cod_item_comp, 1, 60) "COD_ITEM_COMP",
       replace(to_char(round(sum(c.quantidade), 6), 'FM9999999999999990.000000'), '.', ',') "QTD_COMP",
       replace(to_char(round(sum(c.perda), 4), 'FM9999999999999990.0000'), '.', ',') "PERDA",
       c.codigo_material "CODIGO_MATERIAL",
--#include ColunasFinais0210
  from componentes c
 group by c.cod_item_comp, c.codigo_material, c.codigo_unidade_medida, c.tipo_material
 order by c.cod_item_comp collate "C"
