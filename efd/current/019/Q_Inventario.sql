-- The inventory of the company group at the base date as the generator window saves it: with
-- ultimo_processamento 'N' the system's stock and values, with 'S' the rows saved for the
-- company, period and base date. One row per item, warehouse of a third party, ownership and
-- participant, with a positive quantity, in item order.
--#include EstoqueDoGrupoInventario
--#include ValorDoEstoqueInventario
         a.id_entidade_relacionada cod_part,
         case when a.id_entidade_relacionada is not null then a.codigo_almoxarifado end codigo_almoxarifado
--#include OrigemDoEstoqueInventario
salvo as (
  select i.cod_item, i.descricao, i.unid, i.qtd, i.vl_unit,
         coalesce(i.vl_item, round(i.qtd * i.vl_unit, 2)) vl_item,
         coalesce(i.ind_prop, 0) ind_prop, i.cod_part, i.codigo_almoxarifado
--#include InventarioGuardado
)
select x.cod_item,
       substr(x.descricao, 1, 200) descricao,
       x.unid,
       trunc(sum(x.qtd), 3) qtd,
       trunc(max(x.vl_unit), 6) vl_unit,
       round(case when :ultimo_processamento = 'S' then sum(x.vl_item)
                  else sum(x.qtd) * trunc(max(x.vl_unit), 6) end, 2) vl_item,
       x.ind_prop,
       x.cod_part,
       x.codigo_almoxarifado,
       case x.ind_prop when 1 then 'Próprio Posse de Terceiro' when 2 then 'Estoque de Terceiro' else 'Próprio' end tipo,
       e.nome nome_entidade_terceiro
  from (select * from sistema union all select * from salvo) x
  left join tresk_ven.entidade e on e.id_entidade = x.cod_part
 group by x.cod_item, x.descricao, x.unid, x.codigo_almoxarifado, x.ind_prop, x.cod_part, e.nome
having sum(x.qtd) > 0
 order by x.cod_item collate "C", x.ind_prop, x.cod_part
