  -- composed entry items move on the day of entry
  select n.data_entrada dt_mov,
