select /*PRG# 8424*/ '9001' reg, case when :tem_movimento = 1 then '0' else '1' end ind_mov
