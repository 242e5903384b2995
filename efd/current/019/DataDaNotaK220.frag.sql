  -- composed entry items move on the note's entry date
  select n.data_entrada dt_est,
