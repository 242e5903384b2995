-- Closing stock of the company group at the window end, per item, owner and unit.
with grupo as (
--#include GrupoBlocoK
),
saldos as (
  select coalesce(p.codigo_produto, 'M' || m.codigo_material::text) cod_item,
--#include ProdutoK200
         coalesce(a.terceiros, 0) ind_est,
         case when coalesce(a.terceiros, 0) = 0 then ' '
              else coalesce(a.id_entidade_relacionada::text, ' ') end cod_part,
         case when coalesce(a.terceiros, 0) = 0 then 0
              else coalesce(a.id_entidade_relacionada, 0) end id_entidade,
         m.codigo_material,
         coalesce(p.codigo_unidade_medida, m.codigo_unidade_medida) codigo_unidade_medida,
         case when p.sequencial_produto is not null then 'P' else 'M' end tipo_material,
         b.peso
    from tresk_mat.estoque s
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado
    join grupo g on g.codigo_empresa = a.codigo_empresa
    join tresk_mat.material m on m.codigo_material = s.codigo_material
   cross join lateral pkg_saldo_estoque.ppl_saldo_estoque_atual(a.codigo_empresa, a.codigo_almoxarifado,
                                                                m.codigo_material, cast(:data_final as date)) b
    join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
    left join lateral (
      select pr.sequencial_produto, pr.codigo_produto, pr.codigo_unidade_medida
        from tresk_ven.produto pr
        join tresk_mat.material pm on pm.codigo_material = pr.codigo_material
       where pr.codigo_material = m.codigo_material
         and pm.tipo_material = 'P'
--#include ProdutosDoMaterialK200
   where t.codigo_tipo_efd in ('00', '01', '02', '03', '04', '05', '06', '10')
)
select 'K200' reg,
       to_char(cast(:data_final as date), 'ddmmyyyy') dt_est,
       left(cod_item, 60) cod_item,
       replace(to_char(round(sum(peso), 3), 'FM999999999999990.000'), '.', ',') qtd,
--#include ProprietarioK200
       codigo_material,
       codigo_unidade_medida,
--#include ColunaProdutoK200
  from saldos
--#include AgrupamentoK200
having sum(peso) > 0
--#include OrdemK200
