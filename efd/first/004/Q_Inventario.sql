-- The inventory at the base date: the company's stock (products of type 'P' by product code,
-- materials of type 'M' as 'M' + material code) or, with ultimo_processamento 'S', the saved
-- list; grouped by item, only what has a positive quantity.
with estoque as (
--#include EstoqueInventariado
     and cast(:ultimo_processamento as text) = 'N'
),
linhas as (
  select distinct p.codigo_produto cod_item, p.descricao, m.codigo_unidade_medida unid,
--#include CustoDoProduto
    from estoque e
    join tresk_mat.material m on m.codigo_material = e.codigo_material and m.tipo_material = 'P'
    join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
  union
  select distinct 'M' || m.codigo_material, m.nome, m.codigo_unidade_medida,
--#include CustoDoMaterial
    from estoque e
    join tresk_mat.material m on m.codigo_material = e.codigo_material and m.tipo_material = 'M'
  union all
  select i.cod_item, i.descricao, i.unid, i.qtd, i.vl_unit, i.vl_item
--#include ListaSalvaDoInventario
)
select /*PRG# 8819*/ l.cod_item, substr(l.descricao, 1, 200) descricao, trim(l.unid) unid,
       trunc(sum(l.qtd), 3) qtd,
       trunc(max(l.vl_unit), 6) vl_unit,
       case when cast(:ultimo_processamento as text) = 'S'
            then coalesce(sum(l.vl_item), trunc(sum(l.qtd) * trunc(max(l.vl_unit), 6), 2))
            else trunc(sum(l.qtd) * trunc(max(l.vl_unit), 6), 2) end vl_item
  from linhas l
 group by l.cod_item, substr(l.descricao, 1, 200), trim(l.unid)
having sum(l.qtd) > 0
 order by l.cod_item collate "C"
