-- The volumes of C160 as this layout writes them.
       x.quantidade_volumes qtd_vol,
