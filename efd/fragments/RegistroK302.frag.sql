-- Inputs of a K300 date: the materials of the processing returns of the joint orders by other
-- parties closed on it (items not for direct use), of the EFD item types of stock.
with grupo as (
--#include GrupoBlocoK
),
pedidos as (
  select o.id_tabela_pcp
    from tresk_pcp.tabela_pcp o
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join grupo g on g.codigo_empresa = lp.codigo_empresa
   where lp.tipo_processo = 'B'
     and o.producao_conjunta = 1
     and o.data_encerramento::date = cast(:data_consumo as date)
)
select * from (
  select 'K302' reg,
         left(case when m.tipo_material = 'P' and pm.codigo_produto is not null then pm.codigo_produto
                   else 'M' || cast(m.codigo_material as text) end, 60) cod_item,
         replace(to_char(sum(ie.quantidade), 'FM9999999999999990.000'), '.', ',') qtd,
         m.codigo_material,
         left(case when m.tipo_material = 'P' and pm.codigo_produto is not null then pm.codigo_produto
                   else 'M' || cast(m.codigo_material as text) end, 60) codigo_produto,
         case when m.tipo_material = 'P' and pm.codigo_produto is not null then 'P' else 'M' end tipo_material,
         coalesce(pm.codigo_unidade_medida, m.codigo_unidade_medida) codigo_unidade_medida
    from pedidos d
    join tresk_pcp.tabela_pcp_ret_beneficiamento rb on rb.id_tabela_pcp = d.id_tabela_pcp and rb.tipo_retorno = 'A'
    join tresk_mat.item_entrada ie on ie.sequencial_nota_entrada = rb.sequencial_nota_entrada
--#include MateriaisDoRetornoK
) k
order by cod_item collate "C"
