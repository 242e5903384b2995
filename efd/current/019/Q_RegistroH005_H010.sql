-- Records H005/H010: the inventory the file takes at the base date, from the same sources as
-- the inventory the window saves (the system's stock and values with ultimo_processamento 'N',
-- the saved rows of the company, period and base date with 'S'). One H010 line per item,
-- ownership and participant (a third party's stock and own stock held by a third party are
-- lines of their own); valor_total, the sum of the line values, is the H005 total.
--#include EstoqueDoGrupoInventario
         m.tipo_material,
         m.codigo_material::text codigo_material,
--#include ValorDoEstoqueInventario
         a.id_entidade_relacionada cod_part
--#include OrigemDoEstoqueInventario
salvo as (
  select i.cod_item, i.descricao, i.unid,
         substr(i.cod_item, 1, 1) tipo_material,
         case when i.cod_item like 'M%' then substr(i.cod_item, 2) else i.cod_item end codigo_material,
         i.qtd, i.vl_unit, i.vl_item,
         coalesce(i.ind_prop, 0) ind_prop, i.cod_part
--#include InventarioGuardado
),
itens as (
  select x.cod_item, x.descricao, x.unid, x.tipo_material, x.codigo_material, x.ind_prop, x.cod_part,
         trunc(sum(x.qtd), 3) quantidade,
         trunc(max(x.vl_unit), 6) vl_unit,
         trunc(case when :ultimo_processamento = 'S'
                    then coalesce(sum(x.vl_item), sum(x.qtd) * trunc(max(x.vl_unit), 6))
                    else sum(x.qtd) * trunc(max(x.vl_unit), 6) end, 2) valor_item
    from (select * from sistema union all select * from salvo) x
   group by x.cod_item, x.descricao, x.unid, x.tipo_material, x.codigo_material, x.ind_prop, x.cod_part
  having sum(x.qtd) > 0
)
select 'H010' reg,
       i.cod_item,
       trim(i.unid) unid,
       replace(to_char(i.quantidade, 'FM999999999999990.000'), '.', ',') qtd,
       replace(to_char(i.vl_unit, 'FM999999999990.000000'), '.', ',') vl_unit,
       replace(to_char(i.valor_item, 'FM9999999999999990.00'), '.', ',') vl_item,
       i.ind_prop::text ind_prop,
       case when i.ind_prop = 0 then ' ' else coalesce(i.cod_part::text, ' ') end cod_part,
       ' ' txt_compl,
       -- the account number the window shows (record 0500 declares it), as text: it need not be a number
       coalesce((select nullif(trim(c.conta), '') from tresk_fis.conta_contabil c
                  where c.codigo_conta_contabil = cast(:codigo_conta_contabil as numeric)), '246') cod_cta,
       replace(to_char(i.valor_item, 'FM9999999999999990.00'), '.', ',') vl_item_ir,
       i.valor_item,
       i.quantidade,
       i.descricao,
       i.tipo_material,
       i.codigo_material,
       replace(to_char(sum(i.valor_item) over (), 'FM9999999999999990.00'), '.', ',') vl_inv,
       to_char(cast(:data_base as date), 'ddmmyyyy') dt_inv,
       sum(i.valor_item) over () valor_total
  from itens i
 order by i.cod_item collate "C", i.ind_prop, i.cod_part
