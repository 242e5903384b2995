-- The volumes of C160 as this layout writes them.
       round(coalesce(x.quantidade_volumes, 0)) qtd_vol,
