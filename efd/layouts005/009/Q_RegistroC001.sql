select 'C001' reg,
       case when :tem_movimento = 1 then '0' else '1' end ind_mov
