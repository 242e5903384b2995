-- The inventory of the company group at the base date as the generator window saves it: with
-- ultimo_processamento 'N' the system's stock and values, with 'S' the rows saved for the
-- company, period and base date. One row per item, warehouse of a third party, ownership and
-- participant, with a positive quantity, in item order.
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
         a.id_entidade_relacionada cod_part,
         case when a.id_entidade_relacionada is not null then a.codigo_almoxarifado end codigo_almoxarifado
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
  select i.cod_item, i.descricao, i.unid, i.qtd, i.vl_unit,
         coalesce(i.vl_item, round(i.qtd * i.vl_unit, 2)) vl_item,
         coalesce(i.ind_prop, 0) ind_prop, i.cod_part, i.codigo_almoxarifado
    from tresk_fis.inventario_efd i
   where :ultimo_processamento = 'S'
     and i.empresa = :empresa
     and i.data_inicial = :data_inicial
     and i.data_final = :data_final
     and i.data_base = :data_base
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
