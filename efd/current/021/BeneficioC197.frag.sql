-- IND_BENEFICIO: the setting of the adjustment code.
       , tresk_fis.ind_beneficio_ajuste(substr(u.cod_aj, 1, 10)) ind_beneficio
