  , nome_a
