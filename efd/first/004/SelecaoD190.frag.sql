select /*PRG# 8819*/ 'D190' reg,
