select /*PRG# 8819*/ 'H001' "REG", case when :tem_movimento = 1 then '0' else '1' end "IND_MOV"
