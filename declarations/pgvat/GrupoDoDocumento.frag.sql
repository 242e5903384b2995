-- Records 5200 and 5400: one row per document.
   group by v.id_nota_fiscal, v.cod_sit, v.data_emissao, v.data_saida_entrada, v.tipo_documento, v.emitente,
            v.serie, v.documento, v.cod_part, v.chave_acesso, m.codigo_chave
