-- The inventory at the base date as the window stores it: with ultimo_processamento "N" the
-- stock of the company's warehouses valued by the chosen basis, with "S" the rows stored for
-- the company, period and base date. One row per item with a positive quantity.
with produtos as (
  select distinct s.codigo_material, s.codigo_almoxarifado, cast(p.codigo_produto as text) cod_item,
         p.descricao, m.codigo_unidade_medida unid,
         tresk_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, :data_base) qtd,
--#include CustoInventario
         cast(null as numeric) vl_item
    from tresk_mat.estoque s
    join tresk_mat.material m on m.codigo_material = s.codigo_material
    join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
    join tresk_mat.familia f on f.codigo_familia = m.codigo_familia and f.imprime_inventario = 1
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado and a.codigo_empresa = :codigo_empresa
   where :ultimo_processamento = 'N'
     and m.tipo_material = 'P'
     and coalesce(m.aplicacao_direta, 0) <> 1
--#include SituacaoProdutosInventario
),
materiais as (
  select distinct s.codigo_material, s.codigo_almoxarifado, 'M' || m.codigo_material cod_item,
         m.nome descricao, m.codigo_unidade_medida unid,
         tresk_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, :data_base) qtd,
         round(case when tresk_mat.custo_medio(m.codigo_material, :data_base, a.codigo_empresa) is null then 0
                    when tresk_mat.custo_medio(m.codigo_material, :data_base, a.codigo_empresa) = 0
                    then coalesce(m.custo_mercado, 0)
                    else tresk_mat.custo_medio(m.codigo_material, :data_base, a.codigo_empresa) end, 6) vl_unit,
         cast(null as numeric) vl_item
    from tresk_mat.estoque s
    join tresk_mat.material m on m.codigo_material = s.codigo_material
    join tresk_mat.familia f on f.codigo_familia = m.codigo_familia and f.imprime_inventario = 1
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado and a.codigo_empresa = :codigo_empresa
   where :ultimo_processamento = 'N'
     and m.tipo_material = 'M'
     and coalesce(m.aplicacao_direta, 0) <> 1
--#include SituacaoMateriaisInventario
),
salvos as (
  -- identical stored rows count once
  select distinct i.cod_item, i.descricao, i.unid, i.qtd, i.vl_unit, i.vl_item
    from tresk_fis.inventario_efd i
   where :ultimo_processamento = 'S'
     and i.empresa = :empresa
     and i.data_inicial = :data_inicial
     and i.data_final = :data_final
     and i.data_base = :data_base
),
linhas as (
  select cod_item, descricao, unid, qtd, vl_unit, vl_item from produtos
  union all
  select cod_item, descricao, unid, qtd, vl_unit, vl_item from materiais
  union all
  select cod_item, descricao, unid, qtd, vl_unit, vl_item from salvos
)
select /*PRG# 8819*/ l.cod_item,
       substr(l.descricao, 1, 200) descricao,
       trim(l.unid) unid,
       trunc(sum(l.qtd), 3) qtd,
       trunc(max(l.vl_unit), 6) vl_unit,
       case when :ultimo_processamento = 'S' and count(l.vl_item) > 0 then sum(l.vl_item)
--#include ValorItemInventario
  from linhas l
 group by l.cod_item, l.descricao, trim(l.unid)
having sum(l.qtd) > 0
 order by l.cod_item collate "C"