-- IND_BENEFICIO: the setting of the adjustment code.
       , tresk_fis.ind_beneficio_ajuste(a.cod_aj) ind_beneficio
