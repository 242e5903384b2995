-- Stock of the company's warehouses at the period end, per item, unit and owner; only
-- positive quantities.
with posicoes as (
  select coalesce(p.codigo_produto, 'M' || cast(m.codigo_material as text)) cod_item,
         p.codigo_produto,
--#include MaterialK200
         coalesce(p.codigo_unidade_medida, m.codigo_unidade_medida) codigo_unidade_medida,
         m.tipo_material,
         coalesce(a.terceiros, 0) ind_est,
         a.id_entidade_relacionada,
--#include SaldoK200
    from tresk_mat.estoque s
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado
    join tresk_mat.material m on m.codigo_material = s.codigo_material
    join tresk_fis.tipo_item_efd t on t.id_tipo_item_efd = m.id_tipo_item_efd
    left join lateral (
      select pr.codigo_produto, pr.codigo_unidade_medida
        from tresk_ven.produto pr
       where pr.codigo_material = m.codigo_material
         and m.tipo_material = 'P'
--#include ProdutoPrincipalK200
       order by pr.sequencial_produto
       limit 1) p on true
   cross join lateral pkg_saldo_estoque.ppl_saldo_estoque_atual(a.codigo_empresa, a.codigo_almoxarifado,
                                                                m.codigo_material, cast(:data_final as date)) b
   where a.codigo_empresa
--#include EmpresasDoBlocoK
     and t.codigo_tipo_efd in ('00', '01', '02', '03', '04', '05', '06', '10')
),
itens as (
--#include ItensK200
)
select /*PRG# 8819*/ 'K200' reg,
       to_char(cast(:data_final as date), 'ddmmyyyy') dt_est,
       left(i.cod_item, 60) cod_item,
       replace(to_char(round(i.qtd, 3), 'FM999999999999990.000'), '.', ',') qtd,
       i.ind_est,
       i.cod_part,
       i.id_entidade,
--#include ProdutoDaLinhaK200
       i.codigo_material,
       i.codigo_unidade_medida,
       i.tipo_material
  from itens i
 where i.qtd > 0
--#include OrdemK200
