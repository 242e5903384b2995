select /*PRG# 8424*/ 'C310' reg, cast(n.numero_documento as text) num_doc_canc
  from tresk_nfe.nota_fiscal n
  join tresk_ven.categoria_pedido c on c.sequencial_categoria_pedido = n.categoria
 where n.tipo_documento = 1 and c.efd_registroc310 = 1 and c.livro_fiscal = 1 and n.situacao = 'C'
   and n.codigo_empresa in (select k.numero from tresk.clausula_in k where k.chave = 1)
   and n.data_emissao between cast(:data_inicial as date) and cast(:data_final as date)
   and n.numero_documento between cast(:doc_inicial as numeric) and cast(:doc_final as numeric)
