                          s.data_emissao, s.data_saida_entrada, s.valor_total, s.ind_pgto, s.origem,
                          s.total_produtos, s.identificador_frete, s.id_nota_fiscal) d) t
