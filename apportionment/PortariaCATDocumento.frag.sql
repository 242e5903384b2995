  select v.codigo_empresa, v.id_nota_fiscal, v.documento, v.serie, v.data_saida_entrada,
         to_char(v.cst_icms, 'FM000') cst_icms, to_char(trunc(v.cfop), 'FM0000') cfop,
         coalesce(v.aliquota_icms, 0) aliquota_icms,
         sum(v.valor_contabil) valor_contabil,
