-- Layout 015 reduces the base of entries by their stored reduction alone.
               sum(e.valor_reducao_base_calculo) vl_red_bc,
