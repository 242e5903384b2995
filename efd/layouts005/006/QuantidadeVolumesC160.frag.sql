-- The volumes of C160 as this layout writes them.
       coalesce(cast(x.quantidade_volumes as text), ' ') qtd_vol,
