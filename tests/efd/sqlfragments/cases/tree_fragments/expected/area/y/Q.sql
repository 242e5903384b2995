select d
  from propria
