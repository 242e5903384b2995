-- Consumption of a K230 document from the material requisitions for its product served in the
-- range from the company's warehouses (joint production orders too; the orders are not read),
-- for a product with a technical sheet; one line per material, positive sums only, on the date
-- of its last requisition. The substitute is the
-- highest product of a sheet line that lists the K230 product's own material as its substitute.
with grupo as (
--#include GrupoBlocoK
)
select * from (
  select 'K235' reg,
         to_char(max(r.data_atendimento::date), 'ddmmyyyy') dt_saida,
         'M' || cast(m.codigo_material as text) cod_item,
         replace(to_char(sum(i.quantidade_retirada), 'FM9999999999999990.000'), '.', ',') qtd_enc,
         coalesce((select left(max(sp.codigo_produto), 60)
                     from tresk_pcp.ficha_tecnica_item fi
                     join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                     join tresk_ven.produto sp on sp.codigo_material = fi.codigo_material
                    where fi.id_ficha_tecnica = ft.id_ficha_tecnica
                      and fs.codigo_material = k.codigo_material), ' ') cod_ins_subst,
         m.codigo_material,
         'M' tipo_material,
         m.codigo_unidade_medida
    from tresk_mat.requisicao r
    join tresk_mat.item_requisicao i on i.id_requisicao = r.id_requisicao
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = r.codigo_almoxarifado
    join grupo g on g.codigo_empresa = a.codigo_empresa
    join tresk_ven.produto k on k.sequencial_produto = r.sequencial_produto
    join tresk_pcp.ficha_tecnica ft on ft.id_ficha_tecnica = k.id_ficha_tecnica
    join tresk_mat.material m on m.codigo_material = i.codigo_material
   where k.codigo_produto = :codigo_produto
     and r.data_atendimento::date between cast(:data_inicial as date) and cast(:data_final as date)
   group by m.codigo_material, m.codigo_unidade_medida, ft.id_ficha_tecnica, k.codigo_material
  having sum(i.quantidade_retirada) > 0
) k
order by dt_saida collate "C", cod_item collate "C"
