-- Inputs of a K250 line: the materials of the processing returns of the orders closed on its
-- date that made its product (items not for direct use), of the EFD item types of stock; the
-- substitute column names the sheet item of the product that this material may replace.
with grupo as (
--#include GrupoBlocoK
),
pedidos as (
  select distinct o.id_tabela_pcp
--#include ItensDeTerceirosK
--#include SemProducaoConjunta
     and o.data_encerramento::date = cast(:data_consumo as date)
     and p.codigo_produto = :codigo_produto
)
select * from (
  select 'K255' reg,
         to_char(cast(:data_consumo as date), 'ddmmyyyy') dt_cons,
         left(case when m.tipo_material = 'P' and pm.codigo_produto is not null then pm.codigo_produto
                   else 'M' || cast(m.codigo_material as text) end, 60) cod_item,
         replace(to_char(sum(ie.quantidade), 'FM9999999999999990.000'), '.', ',') qtd,
         coalesce((select max(ps.codigo_produto)
                     from tresk_pcp.ficha_tecnica ft
                     join tresk_ven.produto k on k.sequencial_produto = ft.sequencial_produto
                     join tresk_pcp.ficha_tecnica_item fi on fi.id_ficha_tecnica = ft.id_ficha_tecnica
                     join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                     join tresk_ven.produto ps on ps.codigo_material = fi.codigo_material
                    where k.codigo_produto = :codigo_produto
                      and fs.codigo_material = m.codigo_material), ' ') cod_ins_subst,
         m.codigo_material,
         case when m.tipo_material = 'P' and pm.codigo_produto is not null then 'P' else 'M' end tipo_material,
         coalesce(pm.codigo_unidade_medida, m.codigo_unidade_medida) codigo_unidade_medida,
         left(case when m.tipo_material = 'P' and pm.codigo_produto is not null then pm.codigo_produto
                   else 'M' || cast(m.codigo_material as text) end, 60) codigo_produto
    from pedidos d
    join tresk_pcp.tabela_pcp_ret_beneficiamento rb on rb.id_tabela_pcp = d.id_tabela_pcp and rb.tipo_retorno = 'A'
    join tresk_mat.nota_entrada n on n.sequencial_nota_entrada = rb.sequencial_nota_entrada
    join tresk_mat.item_entrada ie on ie.sequencial_nota_entrada = n.sequencial_nota_entrada
--#include MateriaisDoRetornoK
) k
order by cod_item collate "C"
