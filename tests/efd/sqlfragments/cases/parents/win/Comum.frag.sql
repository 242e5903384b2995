where comum = 1
