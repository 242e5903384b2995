 where shared = 1
