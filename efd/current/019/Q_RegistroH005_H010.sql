-- Records H005/H010: the inventory the file takes at the base date, from the same sources as
-- the inventory the window saves (the system's stock and values with ultimo_processamento 'N',
-- the saved rows of the company, period and base date with 'S'). One H010 line per item,
-- ownership and participant (a third party's stock and own stock held by a third party are
-- lines of their own); valor_total, the sum of the line values, is the H005 total.
with grupo as (
  select g.codigo_empresa
    from tresk_fis.empresa g, tresk_fis.empresa e
   where e.codigo_empresa = :codigo_empresa
     and (trim(g.cgc) = trim(e.cgc)
     and trim(g.inscricao_estadual) = trim(e.inscricao_estadual)
     and (g.codigo_empresa = e.codigo_empresa or
--#include GrupoDeclarado
         ))
),
sistema as (
  select case when m.tipo_material = 'P' then p.codigo_produto else 'M' || m.codigo_material end cod_item,
         case when m.tipo_material = 'P' then p.descricao else m.nome end descricao,
         m.codigo_unidade_medida unid,
         m.tipo_material,
         m.codigo_material::text codigo_material,
         tresk_mat.estoque_atual_almoxarifado(m.codigo_material, a.codigo_almoxarifado, :data_base) qtd,
         case when m.tipo_material = 'P'
              then round(coalesce(case :custo
                                    when 0 then pkg_custo_produto.custo_produto(p.sequencial_produto, :data_base,
                                                                                a.codigo_almoxarifado)
                                    when 1 then tresk_mat.custo_medio(m.codigo_material, :data_base, a.codigo_empresa)
                                    when 2 then pkg_ajuste_preco_item.preco_calculado_data(:sequencial_tabela_preco,
                                                                                           p.sequencial_produto, :data_base)
                                    else tresk_mat.f_valor_ultima_entrada(m.codigo_material, :data_base)
                                  end, 0), 2)
              else round(coalesce(nullif(coalesce(tresk_mat.custo_medio(m.codigo_material, :data_base, a.codigo_empresa), 0), 0),
                                  m.custo_mercado, 0), 6)
         end vl_unit,
         null::numeric vl_item,
         coalesce(a.terceiros, 0) ind_prop,
         a.id_entidade_relacionada cod_part
    from tresk_mat.estoque s
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado
    join tresk_mat.material m on m.codigo_material = s.codigo_material
    join tresk_mat.familia f on f.codigo_familia = m.codigo_familia
    left join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
   where :ultimo_processamento = 'N'
     and a.codigo_empresa in (select codigo_empresa from grupo)
     and f.imprime_inventario = 1
     and coalesce(m.aplicacao_direta, 0) <> 1
     -- a material without a status is not an inactive one
     and coalesce(m.situacao, 'A') <> :situacao
     and (m.tipo_material = 'M' or (m.tipo_material = 'P' and p.sequencial_produto is not null))
),
salvo as (
  select i.cod_item, i.descricao, i.unid,
         substr(i.cod_item, 1, 1) tipo_material,
         case when i.cod_item like 'M%' then substr(i.cod_item, 2) else i.cod_item end codigo_material,
         i.qtd, i.vl_unit, i.vl_item,
         coalesce(i.ind_prop, 0) ind_prop, i.cod_part
    from tresk_fis.inventario_efd i
   where :ultimo_processamento = 'S'
     and i.empresa = :empresa
     and i.data_inicial = :data_inicial
     and i.data_final = :data_final
     and i.data_base = :data_base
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
       coalesce(replace(trim_scale(cast(:codigo_conta_contabil as numeric))::text, '.', ','), '246') cod_cta,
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
