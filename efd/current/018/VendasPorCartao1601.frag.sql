         x.cnpj_intermediador
    from (select k.id_entidade_operadora, k.cnpj_intermediador, sum(k.valor) tot_venda
            from cartoes k
           group by k.id_entidade_operadora, k.cnpj_intermediador) x
