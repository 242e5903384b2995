-- Records 10 and 11: the amounts of a registration and detail, from the sums per CFOP.
         sum(v.valor_contabil) valor_contabil,
         sum(v.base_calculo) base_calculo,
         sum(v.isenta) isenta,
         sum(v.outra) outra
    from por_cfop v
   group by 1, 2, 3
