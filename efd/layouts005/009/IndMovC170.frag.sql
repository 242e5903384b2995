       '1' ind_mov,
