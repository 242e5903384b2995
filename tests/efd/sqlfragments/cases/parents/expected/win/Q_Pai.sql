select p
  , nome_win
