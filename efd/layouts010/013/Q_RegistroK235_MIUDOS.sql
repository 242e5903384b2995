-- Inputs of a K230 line in heads of slaughtered animals: for each received-animal product that
-- is a raw material of the K230 product's group, the heads slaughtered in the range on the
-- company's lines, of its own species, times the K230 quantity's share of the group's production
-- weight.
with k230 as (
  select p.id_grupo
    from tresk_ven.produto p
   where p.codigo_produto = cast(:codigo_produto as text)
),
--#include AnimaisMiudosK
,
producao as (
  -- normal production of the yield batches
  select p.id_grupo, p.sequencial_produto, cast(le.data_producao as date) dia, le.peso
    from tresk_pcp.lote_entrada le
--#include OrdemDoLoteK
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
    join tresk_ven.produto p on p.sequencial_produto = le.sequencial_produto
    left join tresk_pcp.grupo gr on gr.id_grupo = p.id_grupo
   where lp.codigo_empresa
--#include EmpresasDoBlocoK
     and cast(le.data_producao as date) between cast(:data_inicial as date) and cast(:data_final as date)
     and pl.origem = 'M' and pl.rendimento = 1
--#include FichaDoProdutoK235
     and coalesce(gr.apuracao_rendimento, 'P') = 'P'
     and (le.data_cancelamento is null or cast(le.data_cancelamento as date) >= cast(le.data_producao as date))
  union all
  -- product weighings counted in the yield
  select p.id_grupo, p.sequencial_produto, cast(pp.data_pesagem as date), pp.peso
    from tresk_pcp.pesagem_produto pp
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = pp.codigo_almoxarifado
    join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = pp.id_parametro_lote
    join tresk_ven.produto p on p.sequencial_produto = pp.sequencial_produto
   where a.codigo_empresa
--#include EmpresasDoBlocoK
     and pl.rendimento = 1 and pl.origem = 'M'
     and cast(pp.data_pesagem as date) between cast(:data_inicial as date) and cast(:data_final as date)
--#include FichaDoProdutoK235
  union all
  -- production entered by hand into stock
  select p.id_grupo, p.sequencial_produto, c.data_saldo, c.quantidade
    from tresk_mat.v_conta_corrente_estoque c
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = c.codigo_almoxarifado
    join tresk_pcp.item_tabela_pcp it on it.id_item_tabela_pcp = c.id_item_tabela_pcp
--#include OrdemDoItemK
--#include EntradasManuaisK
  union all
  -- carcasses, per species product and batch date
  select p.id_grupo, p.sequencial_produto, la.data, cp.peso1 + cp.peso2
--#include CarcacasDaCompraK
   where lp.codigo_empresa
--#include EmpresasDoBlocoK
     and la.data between cast(:data_inicial as date) and cast(:data_final as date)
),
pesos as (
  select x.id_grupo, x.dia,
         coalesce((select max(ps.codigo_produto)
                     from tresk_pcp.ficha_tecnica ft
                     join tresk_pcp.ficha_tecnica_item fi on fi.id_ficha_tecnica = ft.id_ficha_tecnica
                     join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                     join tresk_ven.produto ps on ps.codigo_material = fi.codigo_material
                     join tresk_ven.produto pp on pp.sequencial_produto = x.sequencial_produto
                    where ft.sequencial_produto = x.sequencial_produto
                      and fs.codigo_material = pp.codigo_material), '0') cod_ins_subst,
         sum(x.peso) peso
    from producao x
   group by x.id_grupo, x.dia, x.sequencial_produto
),
consumo as (
  select a.codigo_produto, a.cabecas, w.cod_ins_subst,
--#include DataSaidaK235Miudos
         sum(w.peso) producao
    from animais a
    join k230 k on k.id_grupo = a.id_grupo
    join pesos w on w.id_grupo = a.id_grupo
   group by a.codigo_produto, a.cabecas, w.cod_ins_subst
)
select * from (
  select /*PRG# 8819*/ 'K235' reg,
         to_char(c.dt_saida, 'ddmmyyyy') dt_saida,
         left(c.codigo_produto, 60) cod_item,
         replace(to_char(round(c.cabecas * (cast(:peso_produzido as numeric) / c.producao), 3),
                         'FM9999999999999990.000'), '.', ',') qtd_enc,
         case when c.cod_ins_subst = '0' then ' ' else left(c.cod_ins_subst, 60) end cod_ins_subst
    from consumo c
   where c.producao <> 0
) k
 order by k.dt_saida collate "C", k.cod_item collate "C"
