  , nome_b
