-- "0": the period has documents for records 5200 or 5400.
select '5001' reg, case when cast(:tem_movimento as integer) = 1 then '0' else '1' end ind_mov
