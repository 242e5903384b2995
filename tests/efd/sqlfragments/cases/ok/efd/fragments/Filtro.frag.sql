and shared = 1
