select c
  from comum
 where shared = 1
