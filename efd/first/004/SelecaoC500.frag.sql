select /*PRG# 8819*/ 'C500' reg,
