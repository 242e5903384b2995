  -- composed entry items move on the note's issue date
  select n.data_emissao dt_mov,
