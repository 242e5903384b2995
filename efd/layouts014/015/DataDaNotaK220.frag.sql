  -- a transformation on an entry note moves on the note's issue date (the notes are still those
  -- entered within the window)
  select n.data_emissao dt_est,
