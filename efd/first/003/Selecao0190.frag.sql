select /*PRG# 8424*/ '0190' reg, x.unid, x.descr
