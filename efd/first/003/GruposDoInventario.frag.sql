-- The stock of the company's warehouses at the base date, or the saved list, grouped per item
with estoque as (
  select distinct s.codigo_material, s.codigo_almoxarifado
    from tresk_mat.estoque s
    join tresk_mat.material m on m.codigo_material = s.codigo_material
    join tresk_mat.familia f on f.codigo_familia = m.codigo_familia and f.imprime_inventario = 1
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = s.codigo_almoxarifado and a.codigo_empresa = :codigo_empresa
   where coalesce(m.aplicacao_direta, 0) <> 1
     and coalesce(cast(:ultimo_processamento as text), 'N') = 'N'
),
linhas as (
  select 'P' || p.codigo_produto cod_item, p.descricao, m.codigo_unidade_medida unid,
         tresk_mat.estoque_atual_almoxarifado(m.codigo_material, e.codigo_almoxarifado, cast(:data_base as date)) qtd,
         round(coalesce(pkg_custo_produto.custo_produto(p.sequencial_produto, cast(:data_base as date),
                                                        e.codigo_almoxarifado), 0), 6) vl_unit,
         cast(null as numeric) vl_item
    from estoque e
    join tresk_mat.material m on m.codigo_material = e.codigo_material
    join tresk_ven.produto p on p.codigo_material = m.codigo_material and p.principal = 1
  union all
  select 'M' || m.codigo_material, m.nome, m.codigo_unidade_medida,
         tresk_mat.estoque_atual_almoxarifado(m.codigo_material, e.codigo_almoxarifado, cast(:data_base as date)),
         round(coalesce(nullif(tresk_mat.custo_medio(m.codigo_material, cast(:data_base as date), :codigo_empresa), 0),
                        m.custo_mercado, 0), 6),
         cast(null as numeric)
    from estoque e
    join tresk_mat.material m on m.codigo_material = e.codigo_material
  union all
  select distinct i.cod_item, i.descricao, i.unid, i.qtd, i.vl_unit, i.vl_item
    from tresk_fis.inventario_efd i
   where cast(:ultimo_processamento as text) = 'S'
     and i.empresa = cast(:empresa as text)
     and i.data_inicial = cast(:data_inicial as date)
     and i.data_final = cast(:data_final as date)
     and i.data_base = cast(:data_base as date)
),
grupos as (
  select l.cod_item, l.descricao, trim(l.unid) unid, sum(l.qtd) quantidade, max(l.vl_unit) vl_unit,
         coalesce(case when cast(:ultimo_processamento as text) = 'S' then sum(l.vl_item) end,
                  trunc(sum(l.qtd) * trunc(max(l.vl_unit), 6), 2)) valor_item
    from linhas l
   group by l.cod_item, l.descricao, trim(l.unid)
  having sum(l.qtd) > 0
)
