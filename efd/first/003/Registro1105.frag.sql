       -- the exported items of the invoice's containers
       case when nullif(trim(m.codigo), '') is not null then trim(m.codigo) else '55' end cod_mod,
       substr(n.serie, 1, 3) serie, substr(cast(n.numero_documento as text), 1, 9) num_doc,
       n.chave_acesso chv_nfe, to_char(n.data_emissao, 'DDMMYYYY') dt_doc,
--#include CodigoDoItem1105
  from tresk_ven.container c
  join tresk_mat.nota_saida s on s.sequencial_pedido = c.sequencial_pedido
  join tresk_nfe.nota_fiscal n on n.id_nota_fiscal = s.id_nota_fiscal and n.tipo_documento = 1
  join tresk_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = n.categoria
  left join tresk_fis.modelo_documento_efd m on m.id_modelo_documento_efd = cp.id_modelo_documento_efd
  join tresk_nfe.item_nota i on i.id_nota_fiscal = n.id_nota_fiscal
--#include Produtos1105
 where c.id_invoice = :id_invoice
   and cp.efd_registro1105 = 1 and cp.livro_fiscal = 1
 order by c.id_container, i.numero_item
