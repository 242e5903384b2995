  union all
  -- closed product transformations
  select cast(t.data_fechamento as date), po.codigo_produto, pd.codigo_produto, po.codigo_produto, pd.codigo_produto,
         sum(le.peso), sum(le.peso), 'P', 'Transformação Produto'
    from tresk_pcp.transformacao_produto t
    join tresk_mat.almoxarifado a on a.codigo_almoxarifado = t.codigo_almoxarifado
    join tresk_pcp.transformacao_produto_item ti on ti.id_transformacao_produto = t.id_transformacao_produto
    join tresk_pcp.lote_entrada le on le.id_lote_entrada = ti.id_lote_entrada
    join tresk_ven.produto po on po.sequencial_produto = t.produto_origem
    join tresk_ven.produto pd on pd.sequencial_produto = t.produto_destino
    join tresk_mat.material mo on mo.codigo_material = po.codigo_material
   where a.codigo_empresa = :codigo_empresa
     and t.data_fechamento is not null
     and cast(t.data_fechamento as date) between :data_inicial and :data_final
     and mo.id_tipo_item_efd in (select id_tipo_item_efd from tipos)
   group by po.codigo_produto, pd.codigo_produto, cast(t.data_fechamento as date)
