-- The inventory the window stores: the stock of products and materials, or the stored rows
with produtos as (
  select distinct s.codigo_material, s.codigo_almoxarifado, cast(p.codigo_produto as text) cod_item,
         p.descricao, m.codigo_unidade_medida unid,
         tresk_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, :data_base) qtd,
--#include CustoInventario
--#include PropriedadeInventario
--#include OrigemProdutosInventario
),
materiais as (
  select distinct s.codigo_material, s.codigo_almoxarifado, 'M' || m.codigo_material cod_item,
         m.nome descricao, m.codigo_unidade_medida unid,
         tresk_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, :data_base) qtd,
--#include CustoMateriaisInventario
--#include PropriedadeInventario
--#include OrigemMateriaisInventario
),
salvos as (
--#include GuardadoInventario
--#include InventarioGuardado
),
linhas as (
--#include LinhasInventario
)
select /*PRG# 8819*/ l.cod_item,
       substr(l.descricao, 1, 200) descricao,
       trim(l.unid) unid,
       trunc(sum(l.qtd), 3) qtd,
       trunc(max(l.vl_unit), 6) vl_unit,
--#include ValorInventario
  from linhas l
--#include GrupoInventario
having sum(l.qtd) > 0
 order by l.cod_item collate "C"
