-- By-product inputs of a production order: per slaughtered raw product of its product's group,
-- the weight produced in that group per day and substitute, from the order's yield batches,
-- the yield weighings, the manual production entries and the slaughtered carcasses.
with ordem as (
  select distinct b.id_tabela_pcp, p.sequencial_produto, p.id_grupo
    from tresk_fis.bloco_k230 b
    join tresk_ven.produto p on p.codigo_produto = b.codigo_produto
   where b.numero_op = cast(:NUMERO_OP as text)
     and b.codigo_produto = cast(:CODIGO_PRODUTO as text)
),
crus as (
  select distinct pr.codigo_produto, gm.id_grupo
    from tresk_pec.especie_gado eg
    join tresk_ven.produto pr on pr.codigo_material = eg.codigo_material_recebimento
    join tresk_pcp.grupo_materia_prima gm on gm.sequencial_produto = pr.sequencial_produto
    join ordem k on k.id_grupo = gm.id_grupo
),
fontes as (
  select le.sequencial_produto, cast(le.data_producao as date) dia, le.peso, 1 exige_ficha
    from ordem k
    join tresk_pcp.lote_entrada le on le.id_tabela_pcp = k.id_tabela_pcp
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = le.id_tabela_pcp
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
    join tresk_ven.produto p on p.sequencial_produto = le.sequencial_produto
    left join tresk_pcp.grupo gr on gr.id_grupo = p.id_grupo
   where lp.codigo_empresa = :p_codigo_empresa
     and pl.origem = 'M' and pl.rendimento = 1
     and coalesce(gr.apuracao_rendimento, 'P') = 'P'
     and cast(le.data_producao as date) between cast(:p_data_inicial as date) and cast(:p_data_final as date)
     and (le.data_cancelamento is null or cast(le.data_cancelamento as date) >= cast(le.data_producao as date))
  union all
  select pp.sequencial_produto, cast(pp.data_pesagem as date), pp.peso, 1
    from tresk_pcp.pesagem_produto pp
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = pp.codigo_almoxarifado
    join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = pp.id_parametro_lote
   where a.codigo_empresa = :p_codigo_empresa
     and pl.rendimento = 1 and pl.origem = 'M'
     and cast(pp.data_pesagem as date) between cast(:p_data_inicial as date) and cast(:p_data_final as date)
  union all
  select cc.sequencial_produto, cc.data_saldo, cc.quantidade, 1
    from ordem k
    join tresk_pcp.item_tabela_pcp it on it.id_tabela_pcp = k.id_tabela_pcp
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = it.id_tabela_pcp
    join tresk_ven.conta_corrente_produto cc on cc.id_item_tabela_pcp = it.id_item_tabela_pcp
                                           and cc.sequencial_produto = k.sequencial_produto
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = cc.codigo_almoxarifado
    join tresk_ven.produto p on p.sequencial_produto = cc.sequencial_produto
    join tresk_pcp.grupo gr on gr.id_grupo = p.id_grupo
   where a.codigo_empresa = :p_codigo_empresa
     and cc.operacao = 'E'
     and o.origem = 'M'
     and gr.apuracao_rendimento = 'M'
     and cc.data_saldo between cast(:p_data_inicial as date) and cast(:p_data_final as date)
  union all
  select eg.sequencial_produto, la.data, sum(coalesce(cp.peso1, 0) + coalesce(cp.peso2, 0)), 0
    from tresk_pec.carcaca_pesagem cp
    join tresk_pec.lote_abate la on la.id_lote_abate = cp.id_lote_abate
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = la.id_linha_producao
    join tresk_pec.especie_gado eg on eg.id_especie_gado = la.id_especie_gado
   where lp.codigo_empresa = :p_codigo_empresa
     and la.data between cast(:p_data_inicial as date) and cast(:p_data_final as date)
   group by eg.sequencial_produto, la.data
),
pesos as (
  select p.id_grupo, f.dia, f.peso,
         coalesce((select max(ps.codigo_produto)
                     from tresk_pcp.ficha_tecnica ft
                     join tresk_pcp.ficha_tecnica_item fi on fi.id_ficha_tecnica = ft.id_ficha_tecnica
                     join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                     join tresk_ven.produto ps on ps.codigo_material = fi.codigo_material
                    where ft.sequencial_produto = p.sequencial_produto
                      and fs.codigo_material = p.codigo_material), '0') cod_ins_subst
    from fontes f
    join tresk_ven.produto p on p.sequencial_produto = f.sequencial_produto
   where f.exige_ficha = 0
      or exists (select 1 from tresk_pcp.ficha_tecnica ft where ft.sequencial_produto = p.sequencial_produto)
)
select /*PRG# 8819*/ 'K235' reg,
       to_char(w.dia, 'ddmmyyyy') dt_saida,
       left(c.codigo_produto, 60) cod_item,
       replace(to_char(round(sum(w.peso), 3), 'fm9999999999999990.000'), '.', ',') qtd_enc,
       case when w.cod_ins_subst = '0' then ' ' else left(w.cod_ins_subst, 60) end cod_ins_subst,
       cast(:PESO_PRODUZIDO as numeric) peso_produzido
  from crus c
  join pesos w on w.id_grupo = c.id_grupo
 group by c.codigo_produto, w.dia, w.cod_ins_subst
 order by to_char(w.dia, 'ddmmyyyy')
