  from propria
