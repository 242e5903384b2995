  from comum
