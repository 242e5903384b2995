select /*PRG# 8819*/ '0190' reg, x.unid, x.descr
