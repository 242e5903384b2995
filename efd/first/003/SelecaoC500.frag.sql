select /*PRG# 8424*/ 'C500' reg,
