   group by v.codigo_empresa, v.id_nota_fiscal, v.documento, v.serie, v.data_saida_entrada,
            to_char(v.cst_icms, 'FM000'), to_char(trunc(v.cfop), 'FM0000'), coalesce(v.aliquota_icms, 0)
