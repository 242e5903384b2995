select 'B001' reg, '1' ind_dad
