-- The components of a produced item: the lines of its technical sheet (but those of type 'G'
-- and those that name a component sheet) and, one level deep, the lines of the component
-- sheets its lines name. A line's quantity is per unit of the product: divided by the
-- product's net weight when the line's unit is not the product's. A component material of
-- type 'P' stands for its principal product (else its lowest), once; the others are "M" and
-- the material code.
with produto as (
  select p.id_ficha_tecnica, p.codigo_unidade_medida, p.peso_liquido
    from tresk_ven.produto p
   where p.codigo_produto = :codigo_produto
),
linhas as (
  select i.codigo_material, i.quantidade, i.codigo_unidade_medida
    from tresk_pcp.ficha_tecnica_item i
   where i.id_ficha_tecnica = (select id_ficha_tecnica from produto)
     and i.id_ficha_tecnica_componente is null
     and coalesce(i.tipo, ' ') <> 'G'
  union all
  select c.codigo_material, c.quantidade, c.codigo_unidade_medida
    from tresk_pcp.ficha_tecnica_item i
    join tresk_pcp.ficha_tecnica_item c on c.id_ficha_tecnica = i.id_ficha_tecnica_componente
   where i.id_ficha_tecnica = (select id_ficha_tecnica from produto)
     and coalesce(i.tipo, ' ') <> 'G'
),
componentes as (
  select substr(case when m.tipo_material = 'P' then pc.codigo_produto
                     else 'M' || cast(m.codigo_material as text) end, 1, 60) cod_item_comp,
         case when l.codigo_unidade_medida is distinct from p.codigo_unidade_medida and coalesce(p.peso_liquido, 0) <> 0
              then l.quantidade / p.peso_liquido
              else l.quantidade end quantidade,
         m.codigo_material, m.codigo_unidade_medida, m.tipo_material
    from linhas l
    cross join produto p
    join tresk_mat.material m on m.codigo_material = l.codigo_material
    left join lateral (select x.codigo_produto
                         from tresk_ven.produto x
                        where x.codigo_material = m.codigo_material
                        order by x.principal desc, x.sequencial_produto
                        limit 1) pc on true
)
select '0210' reg,
       c.cod_item_comp,
       replace(to_char(sum(coalesce(c.quantidade, 0)), 'fm9999999999999990.000000'), '.', ',') qtd_comp,
       replace(to_char(sum(0), 'fm9999999999999990.0000'), '.', ',') perda,
       c.codigo_material,
       c.codigo_unidade_medida,
       c.tipo_material
  from componentes c
 group by c.cod_item_comp, c.codigo_material, c.codigo_unidade_medida, c.tipo_material
 order by c.cod_item_comp collate "C"
