-- Records 5200 and 5400: a document's columns, its amounts summed over its items.
  select v.id_nota_fiscal, v.cod_sit, v.data_emissao, v.data_saida_entrada, v.tipo_documento, v.emitente,
         v.serie, v.documento, v.cod_part, v.chave_acesso, m.codigo_chave,
         max(v.valor_total) valor_total, sum(v.base_calculo_icms) base_icms, sum(v.valor_icms) valor_icms
