select 'E001' reg, '0' ind_mov
