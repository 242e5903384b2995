       cast(coalesce(i.ind_mov, 1) as text) ind_mov,
