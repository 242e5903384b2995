  -- documents count whatever their situation
 where c.id_invoice = :id_invoice
 group by v.id_item_nota, v.modelo, v.serie, v.documento, v.chave_acesso, v.data_emissao, v.codigo_produto,
          v.id_nota_fiscal, v.numero_item
