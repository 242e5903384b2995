-- Requisitioned inputs of a production order: what was withdrawn for its product and its
-- schedule, per requisition day and material; positive sums only.
with ordem as (
  select distinct b.id_tabela_pcp, p.sequencial_produto, p.codigo_material
    from tresk_fis.bloco_k230 b
    join tresk_ven.produto p on p.codigo_produto = b.codigo_produto
   where b.numero_op = cast(:NUMERO_OP as text)
     and b.codigo_produto = cast(:CODIGO_PRODUTO as text)
)
select /*PRG# 8819*/ 'K235' reg,
       to_char(cast(r.data_criacao as date), 'ddmmyyyy') dt_saida,
       'M' || cast(m.codigo_material as text) cod_item,
       replace(to_char(round(sum(i.quantidade_retirada), 3), 'fm9999999999999990.000'), '.', ',') qtd_enc,
       coalesce(left((select max(ps.codigo_produto)
                        from tresk_pcp.ficha_tecnica_item fi
                        join tresk_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item
                        join tresk_ven.produto ps on ps.codigo_material = fi.codigo_material
                       where fi.id_ficha_tecnica = ft.id_ficha_tecnica
                         and fs.codigo_material = k.codigo_material), 60), ' ') cod_ins_subst,
       m.codigo_unidade_medida,
       m.tipo_material,
       m.codigo_material
  from ordem k
  join tresk_pcp.ficha_tecnica ft on ft.sequencial_produto = k.sequencial_produto
  join tresk_mat.requisicao r on r.sequencial_produto = k.sequencial_produto and r.id_tabela_pcp = k.id_tabela_pcp
  join tresk_mat.item_requisicao i on i.id_requisicao = r.id_requisicao
  join tresk_mat.material m on m.codigo_material = i.codigo_material
 where m.id_tipo_item_efd is not null
 group by cast(r.data_criacao as date), m.codigo_material, m.codigo_unidade_medida, m.tipo_material,
          k.codigo_material, ft.id_ficha_tecnica
having sum(i.quantidade_retirada) > 0
