-- Records H005/H010: the stock of products and materials at the base date, or the stored
-- list; one line per item
with produtos as (
  select distinct s.codigo_material, s.codigo_almoxarifado, cast(p.codigo_produto as text) cod_item,
         m.tipo_material, cast(m.codigo_material as text) material,
         p.descricao, m.codigo_unidade_medida unid,
         tresk_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, :data_base) qtd,
--#include CustoInventario
         cast(null as numeric) vl_item,
         coalesce(a.terceiros, 0) ind_prop, a.id_entidade_relacionada cod_part
--#include OrigemProdutosInventario
),
materiais as (
  select distinct s.codigo_material, s.codigo_almoxarifado, 'M' || m.codigo_material cod_item,
         m.tipo_material, cast(m.codigo_material as text) material,
         m.nome descricao, m.codigo_unidade_medida unid,
         tresk_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, :data_base) qtd,
--#include CustoMateriaisInventario
         cast(null as numeric) vl_item,
         coalesce(a.terceiros, 0) ind_prop, a.id_entidade_relacionada cod_part
--#include OrigemMateriaisInventario
),
salvos as (
  select distinct cast(null as numeric) codigo_material, i.codigo_almoxarifado, i.cod_item,
         substr(i.cod_item, 1, 1) tipo_material,
         case when substr(i.cod_item, 1, 1) = 'M' then substr(i.cod_item, 2) else i.cod_item end material,
         i.descricao, i.unid,
--#include InventarioGuardadoH010
--#include InventarioGuardado
),
linhas as (
  select codigo_almoxarifado, cod_item, tipo_material, material, descricao, unid, qtd, vl_unit, vl_item, ind_prop, cod_part from produtos
  union all
  select codigo_almoxarifado, cod_item, tipo_material, material, descricao, unid, qtd, vl_unit, vl_item, ind_prop, cod_part from materiais
  union all
  select codigo_almoxarifado, cod_item, tipo_material, material, descricao, unid, qtd, vl_unit, vl_item, ind_prop, cod_part from salvos
),
itens as (
  select l.cod_item, l.descricao, trim(l.unid) unid, l.tipo_material, l.material,
         sum(l.qtd) qtd,
         trunc(max(l.vl_unit), 6) vl_unit,
         case when bool_and(l.origem_salva) and sum(l.vl_item) is not null then round(sum(l.vl_item), 2)
              else trunc(sum(l.qtd) * trunc(max(l.vl_unit), 6), 2) end valor,
         min(l.ind_prop) ind_prop,
         case when bool_or(l.ind_prop = 0) then null else min(l.cod_part) end cod_part
    from (select x.*, :ultimo_processamento = 'S' origem_salva from linhas x) l
   group by l.cod_item, l.descricao, trim(l.unid), l.tipo_material, l.material
  having sum(l.qtd) > 0
)
select /*PRG# 8819*/ 'H010' "REG",
       i.cod_item "COD_ITEM",
       i.unid "UNID",
       replace(to_char(trunc(i.qtd, 3), 'FM9999999999999990.000'), '.', ',') "QTD",
       replace(to_char(i.vl_unit, 'FM9999999999999990.000000'), '.', ',') "VL_UNIT",
       replace(to_char(i.valor, 'FM9999999999999990.00'), '.', ',') "VL_ITEM",
--#include PropriedadeH010
       ' ' "TXT_COMPL",
--#include ContaH010
       replace(to_char(i.valor, 'FM9999999999999990.00'), '.', ',') "VL_ITEM_IR",
       i.valor valor_item,
       i.qtd,
       i.descricao,
       i.tipo_material,
       i.material codigo_material,
       replace(to_char(sum(i.valor) over (), 'FM9999999999999990.00'), '.', ',') vl_inv,
--#include DataInventarioH005
       i.valor,
       sum(i.valor) over () valor_total
  from itens i
--#include OrdemH010