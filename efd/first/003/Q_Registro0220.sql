-- The conversion units of one item: of the exit items of its product and of the entry items
-- of its material (inventory materials and units, keys 10 and 11).
select /*PRG# 8424*/ distinct '0220' reg, trim(cv.codigo_unidade_medida) unid_conv,
       replace(to_char(cv.fator_conversao, 'FM9999999999999990.000000'), '.', ',') fat_conv
--#include ConversoesDosProdutos
 where n.tipo_documento = 1 and c.efd_registro0220 = 1 and c.livro_fiscal = 1
   and 'P' || p.codigo_produto = :cod_item
   and m.codigo_unidade_medida <> cv.codigo_unidade_medida and i.unidade_medida <> cv.codigo_unidade_medida
   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
union
select '0220', trim(cv.codigo_unidade_medida),
       replace(to_char(cv.fator_conversao, 'FM9999999999999990.000000'), '.', ',')
--#include ConversoesDosMateriais
 where n.tipo_documento = 0 and c.efd_registro0220 = 1 and c.livro_fiscal = 1
   and 'M' || m.codigo_material = :cod_item
   and m.codigo_unidade_medida <> cv.codigo_unidade_medida and i.unidade_medida <> cv.codigo_unidade_medida
   and 'M' || m.codigo_material in (select k.caracter from tresk.clausula_in k where k.chave = 10)
   and cv.codigo_unidade_medida in (select k.caracter from tresk.clausula_in k where k.chave = 11)
   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and n.data_saida_entrada is not null
   and case when n.data_saida_entrada >= n.data_emissao then n.data_saida_entrada else n.data_emissao end
       between cast(:data_inicial as date) and cast(:data_final as date)
