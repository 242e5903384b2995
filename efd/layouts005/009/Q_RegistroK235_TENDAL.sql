-- Quartering inputs of a production order: the carcasses quartered into its product's batches
-- of the schedule, per production day and species product.
with ordem as (
  select distinct b.id_tabela_pcp, p.sequencial_produto
    from tresk_fis.bloco_k230 b
    join tresk_ven.produto p on p.codigo_produto = b.codigo_produto
   where b.numero_op = cast(:NUMERO_OP as text)
     and b.codigo_produto = cast(:P_CODIGO_PRODUTO as text)
)
select /*PRG# 8819*/ 'K235' reg,
       to_char(cast(le.data_producao as date), 'ddmmyyyy') dt_saida,
       left(c.codigo_produto, 60) cod_item,
       replace(to_char(round(sum(le.peso), 3), 'fm9999999999999990.000'), '.', ',') qtd_enc,
       coalesce(left((select max(ps.codigo_produto)
                        from tresk_pcp.ficha_tecnica_item fi
                        join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                        join tresk_ven.produto ps on ps.codigo_material = fi.codigo_material
                       where fi.id_ficha_tecnica = ft.id_ficha_tecnica
                         and fs.codigo_material = c.codigo_material), 60), ' ') cod_ins_subst
  from ordem k
  join tresk_pcp.ficha_tecnica ft on ft.sequencial_produto = k.sequencial_produto
  join tresk_pcp.lote_entrada le on le.id_tabela_pcp = k.id_tabela_pcp and le.sequencial_produto = k.sequencial_produto
  join tresk_pcp.quarteio q on q.id_lote_entrada = le.id_lote_entrada
  join tresk_pec.carcaca_pesagem cp on cp.id_carcaca_pesagem = q.id_carcaca_pesagem
  join tresk_pec.lote_abate la on la.id_lote_abate = cp.id_lote_abate
  join tresk_pec.especie_gado eg on eg.id_especie_gado = la.id_especie_gado
  join tresk_ven.produto c on c.sequencial_produto = eg.sequencial_produto
 where cast(le.data_producao as date) between cast(:P_DATA_INICIAL as date) and cast(:P_DATA_FINAL as date)
 group by cast(le.data_producao as date), c.codigo_produto, c.codigo_material, ft.id_ficha_tecnica
