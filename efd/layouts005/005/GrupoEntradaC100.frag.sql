                          e.data_emissao, e.data_saida_entrada, e.valor_total, e.ind_pgto, e.origem,
                          e.total_produtos, e.identificador_frete, e.id_nota_fiscal
