  , nome_sub
