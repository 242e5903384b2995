select /*PRG# 8424*/ 'D190' reg,
