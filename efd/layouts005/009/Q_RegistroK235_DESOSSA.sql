-- Deboning inputs of a production order: the weighings of the raw materials of its product's
-- group, less the leftovers of its product weighed back into the schedule.
with ordem as (
  select distinct b.id_tabela_pcp, p.sequencial_produto, p.codigo_material, p.id_grupo
    from tresk_fis.bloco_k230 b
    join tresk_ven.produto p on p.codigo_produto = b.codigo_produto
   where b.numero_op = cast(:NUMERO_OP as text)
     and b.codigo_produto = cast(:p_CODIGO_PRODUTO as text)
),
pesagens as (
  select pw.codigo_produto, cast(pd.data_pesagem as date) dia, pd.peso, 0 peso_sobra,
         coalesce((select max(ps.codigo_produto)
                     from tresk_pcp.ficha_tecnica_item fi
                     join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                     join tresk_ven.produto ps on ps.codigo_material = fi.codigo_material
                    where fi.id_ficha_tecnica = ft.id_ficha_tecnica
                      and fs.codigo_material = pw.codigo_material), '0') cod_ins_subst
    from ordem k
    join tresk_pcp.ficha_tecnica ft on ft.sequencial_produto = k.sequencial_produto
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = k.id_tabela_pcp
    join tresk_pcp.familia fa on fa.id_familia = o.id_familia
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join tresk_pcp.ordem_producao op on op.id_tabela_pcp = o.id_tabela_pcp
    join tresk_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao
    join tresk_ven.produto pw on pw.sequencial_produto = pd.sequencial_produto
    join tresk_pcp.grupo_materia_prima gm on gm.sequencial_produto = pw.sequencial_produto and gm.id_grupo = k.id_grupo
   where lp.codigo_empresa = :p_codigo_empresa
     and coalesce(lp.tipo_processo, ' ') <> 'M'
     and cast(pd.data_pesagem as date) between cast(:p_data_inicial as date) and cast(:p_data_final as date)
     and not exists (select 1
                       from tresk_pcp.lote_entrada le
                       join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
                      where le.id_lote_entrada = pd.id_lote_entrada
                        and pl.sobra_producao = 1)
  union all
  select pk.codigo_produto, cast(pd.data_pesagem as date), 0, pd.peso, '0'
    from ordem k
    join tresk_ven.produto pk on pk.sequencial_produto = k.sequencial_produto
    left join tresk_pcp.grupo gr on gr.id_grupo = pk.id_grupo
    join tresk_pcp.tabela_pcp o on o.id_tabela_pcp = k.id_tabela_pcp
    join tresk_pcp.linha_producao lp on lp.id_linha_producao = o.id_linha_producao
    join tresk_pcp.ordem_producao op on op.id_tabela_pcp = o.id_tabela_pcp
                                    and op.sequencial_produto = k.sequencial_produto
    join tresk_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao
    join tresk_pcp.lote_entrada le on le.id_tabela_pcp = o.id_tabela_pcp
                                  and le.sequencial_produto = k.sequencial_produto
    join tresk_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
   where lp.codigo_empresa = :p_codigo_empresa
     and coalesce(lp.tipo_processo, ' ') <> 'M'
     and pl.origem = 'P' and pl.rendimento = 1 and pl.sobra_producao = 1
     and coalesce(gr.apuracao_rendimento, 'P') = 'P'
     and cast(pd.data_pesagem as date) between cast(:p_data_inicial as date) and cast(:p_data_final as date)
)
select /*PRG# 8819*/ 'K235' reg,
       to_char(x.dia, 'ddmmyyyy') dt_saida,
       left(x.codigo_produto, 60) cod_item,
       replace(to_char(round(sum(x.peso) - sum(x.peso_sobra), 3), 'fm9999999999999990.000'), '.', ',') qtd_enc,
       case when x.cod_ins_subst = '0' then ' ' else left(x.cod_ins_subst, 60) end cod_ins_subst,
       cast(:PESO_PRODUZIDO as numeric) peso_produzido
  from pesagens x
 group by x.codigo_produto, x.dia, x.cod_ins_subst
