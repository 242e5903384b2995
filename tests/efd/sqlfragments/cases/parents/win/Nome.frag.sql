  , nome_win
