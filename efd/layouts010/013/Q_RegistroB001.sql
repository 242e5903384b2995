select /*PRG# 8819*/ 'B001' reg, '1' ind_dad
