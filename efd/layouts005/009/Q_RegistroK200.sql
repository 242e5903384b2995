-- Stock of the company's warehouses at the period end, per item: the balances of its
-- warehouses summed, the lowest warehouse indicator, and the related entity only when no own
-- warehouse holds the item. Zero balances stay, negative ones do not.
with posicoes as (
  select coalesce(p.codigo_produto, 'M' || cast(m.codigo_material as text)) cod_item,
         p.codigo_produto,
         coalesce(p.codigo_produto, cast(m.codigo_material as text)) codigo_material,
         coalesce(p.codigo_unidade_medida, m.codigo_unidade_medida) codigo_unidade_medida,
         case when p.codigo_produto is null then 'M' else 'P' end tipo_material,
         coalesce(a.terceiros, 0) ind_est,
         a.id_entidade_relacionada,
         case when coalesce(p.codigo_unidade_medida, m.codigo_unidade_medida) = 'KG' then b.peso
              else b.quantidade end qtd
    from tresk_mat.estoque s
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado
    join tresk_mat.material m on m.codigo_material = s.codigo_material
    join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
    left join tresk_ven.produto p on p.codigo_material = m.codigo_material and m.tipo_material = 'P'
   cross join lateral pkg_saldo_estoque.ppl_saldo_estoque_atual(a.codigo_empresa, a.codigo_almoxarifado,
                                                                m.codigo_material, cast(:data_final as date)) b
   where a.codigo_empresa = :codigo_empresa
     and t.codigo_tipo_efd in ('00', '01', '02', '03', '04', '05', '06', '10')
),
itens as (
  select x.cod_item, x.codigo_produto, x.codigo_material, x.codigo_unidade_medida, x.tipo_material,
         min(x.ind_est) ind_est,
         case when min(x.ind_est) = 0 then ' '
              else min(cast(x.id_entidade_relacionada as text)) end cod_part,
         case when min(x.ind_est) = 0 then 0 else coalesce(min(x.id_entidade_relacionada), 0) end id_entidade,
         sum(coalesce(x.qtd, 0)) qtd
    from posicoes x
   group by x.cod_item, x.codigo_produto, x.codigo_material, x.codigo_unidade_medida, x.tipo_material
)
select /*PRG# 8819*/ 'K200' reg,
       to_char(cast(:data_final as date), 'ddmmyyyy') dt_est,
       left(i.cod_item, 60) cod_item,
       replace(to_char(round(i.qtd, 3), 'fm9999999999999990.000'), '.', ',') qtd,
       cast(i.ind_est as text) ind_est,
       i.cod_part,
       i.id_entidade,
       i.codigo_produto,
       i.codigo_material,
       i.codigo_unidade_medida,
       i.tipo_material
  from itens i
 where i.qtd >= 0
 order by left(i.cod_item, 60)
