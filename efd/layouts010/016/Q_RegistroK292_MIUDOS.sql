-- Layout 016: joint production inputs from the offal yield, once per K291 line, counted as the
-- K235 offal inputs are: for each received-animal product that is a raw material of the K291
-- product's group, the heads of its own species slaughtered in the range on the lines of the
-- companies of the CNPJ, times the K291 quantity's share of the weight the group produced in the range. The
-- normal production counts the joint orders' yield lots only; the yield weighings and the
-- manual entries of slaughter orders count whatever their order, the carcasses too; the
-- products of the lots and weighings need a technical sheet, the K291 product none.
with k291 as (
  select p.id_grupo
    from tresk_ven.produto p
   where p.codigo_produto = cast(:codigo_produto as text)
),
--#include AnimaisMiudosK
,
producao as (
  -- normal production of the joint orders' yield lots
  select p.id_grupo, le.peso
    from tresk_pcp.lote_entrada le
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = le.id_tabela_pcp and o.producao_conjunta = 1
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
    join tresk_ven.produto p on p.sequencial_produto = le.sequencial_produto
    left join tresk_pcp.grupo gr on gr.id_grupo = p.id_grupo
   where lp.codigo_empresa
--#include EmpresasDoBlocoK
     and cast(le.data_producao as date) between cast(:data_inicial as date) and cast(:data_final as date)
     and pl.origem = 'M' and pl.rendimento = 1
     and exists (select 1 from tresk_pcp.ficha_tecnica ft where ft.sequencial_produto = p.sequencial_produto)
     and coalesce(gr.apuracao_rendimento, 'P') = 'P'
     and (le.data_cancelamento is null or cast(le.data_cancelamento as date) >= cast(le.data_producao as date))
  union all
  -- product weighings counted in the yield
  select p.id_grupo, pp.peso
    from tresk_pcp.pesagem_produto pp
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = pp.codigo_almoxarifado
    join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = pp.id_parametro_lote
    join tresk_ven.produto p on p.sequencial_produto = pp.sequencial_produto
   where a.codigo_empresa
--#include EmpresasDoBlocoK
     and pl.rendimento = 1 and pl.origem = 'M'
     and cast(pp.data_pesagem as date) between cast(:data_inicial as date) and cast(:data_final as date)
     and exists (select 1 from tresk_pcp.ficha_tecnica ft where ft.sequencial_produto = p.sequencial_produto)
  union all
  -- production entered by hand into stock for items of slaughter orders
  select p.id_grupo, c.quantidade
    from tresk_mat.v_conta_corrente_estoque c
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = c.codigo_almoxarifado
    join tresk_pcp.item_tabela_pcp it on it.id_item_tabela_pcp = c.id_item_tabela_pcp
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = it.id_tabela_pcp
--#include EntradasManuaisK
  union all
  -- carcasses
  select p.id_grupo, cp.peso1 + cp.peso2
--#include CarcacasDaCompraK
   where lp.codigo_empresa
--#include EmpresasDoBlocoK
     and la.data between cast(:data_inicial as date) and cast(:data_final as date)
),
consumo as (
  select a.codigo_produto, a.cabecas, sum(w.peso) producao
    from animais a
    join k291 k on k.id_grupo = a.id_grupo
    join producao w on w.id_grupo = a.id_grupo
   group by a.codigo_produto, a.cabecas
)
select * from (
  select 'K292' reg,
         left(c.codigo_produto, 60) cod_item,
         replace(to_char(round(c.cabecas * (cast(:peso_produzido as numeric) / c.producao), 3),
                         'FM9999999999999990.000'), '.', ',') qtd
    from consumo c
   where c.producao <> 0
) k
 order by k.cod_item collate "C"
