-- The conversion units of one item: of the exit items of its product and of the entry items
-- of its material (inventory materials and units, keys 10 and 11).
select /*PRG# 8424*/ distinct '0220' reg, trim(cv.codigo_unidade_medida) unid_conv,
       replace(to_char(cv.fator_conversao, 'FM9999999999999990.000000'), '.', ',') fat_conv
  from tresk_nfe.nota_fiscal n
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
  join tresk_ven.produto p on p.codigo_produto = i.codigo_produto
  join tresk_mat.material m on m.codigo_material = p.codigo_material
  join tresk_mat.conversao_unidade cv on cv.codigo_material = m.codigo_material
 where n.tipo_documento = 1 and c.efd_registro0220 = 1 and c.livro_fiscal = 1
   and 'P' || p.codigo_produto = :cod_item
   and m.codigo_unidade_medida <> cv.codigo_unidade_medida and i.unidade_medida <> cv.codigo_unidade_medida
   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
union
select '0220', trim(cv.codigo_unidade_medida),
       replace(to_char(cv.fator_conversao, 'FM9999999999999990.000000'), '.', ',')
  from tresk_nfe.nota_fiscal n
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
  join tresk_mat.categoria_nota_entrada c on c.sequencial_categoria_entrada = n.categoria
  join tresk_mat.material m on m.codigo_material = i.codigo_material
  join tresk_mat.conversao_unidade cv on cv.codigo_material = m.codigo_material
 where n.tipo_documento = 0 and c.efd_registro0220 = 1 and c.livro_fiscal = 1
   and 'M' || m.codigo_material = :cod_item
   and m.codigo_unidade_medida <> cv.codigo_unidade_medida and i.unidade_medida <> cv.codigo_unidade_medida
   and 'M' || m.codigo_material in (select k.caracter from tresk.clausula_in k where k.chave = 10)
   and cv.codigo_unidade_medida in (select k.caracter from tresk.clausula_in k where k.chave = 11)
   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and n.data_saida_entrada is not null
   and case when n.data_saida_entrada >= n.data_emissao then n.data_saida_entrada else n.data_emissao end
       between cast(:data_inicial as date) and cast(:data_final as date)
