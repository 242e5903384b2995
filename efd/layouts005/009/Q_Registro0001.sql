select /*PRG# 8819*/ '0001' reg, '0' ind_mov
