   and ((a.considera_nota_cancelada_1100 = 0 and v.cod_sit not in ('02', '03', '04', '05'))
        or a.considera_nota_cancelada_1100 = 1)
