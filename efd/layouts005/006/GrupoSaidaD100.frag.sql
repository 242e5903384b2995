            v.valor_total, v.modalidade_frete, v.cod_obs, v.situacao_nfe, v.uf_empresa, v.codigo_empresa,
            f.data_emissao, f.numero_ctrc, f.id_frete_ctrc, v.id_nota_fiscal
