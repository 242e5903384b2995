-- The stock of the company's warehouses at the base date, or the saved list, grouped per item
with estoque as (
--#include EstoqueInventariado
     and coalesce(cast(:ultimo_processamento as text), 'N') = 'N'
),
linhas as (
  select 'P' || p.codigo_produto cod_item, p.descricao, m.codigo_unidade_medida unid,
--#include CustoDoProduto
    from estoque e
    join tresk_mat.material m on m.codigo_material = e.codigo_material
    join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
  union all
  select 'M' || m.codigo_material, m.nome, m.codigo_unidade_medida,
--#include CustoDoMaterial
    from estoque e
    join tresk_mat.material m on m.codigo_material = e.codigo_material
  union all
  select distinct i.cod_item, i.descricao, i.unid, i.qtd, i.vl_unit, i.vl_item
--#include ListaSalvaDoInventario
),
grupos as (
  select l.cod_item, l.descricao, trim(l.unid) unid, sum(l.qtd) quantidade, max(l.vl_unit) vl_unit,
         coalesce(case when cast(:ultimo_processamento as text) = 'S' then sum(l.vl_item) end,
                  trunc(sum(l.qtd) * trunc(max(l.vl_unit), 6), 2)) valor_item
    from linhas l
   group by l.cod_item, l.descricao, trim(l.unid)
  having sum(l.qtd) > 0
)
