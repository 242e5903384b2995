-- The received documents grouped without municipalities nor account.
            v.valor_total, v.modalidade_frete, v.cod_obs, v.situacao_nfe, v.chave_acesso, v.id_nota_fiscal
