  , nome_c
