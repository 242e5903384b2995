-- IND_BENEFICIO: the setting of the adjustment code.
       , tresk_fis.ind_beneficio_ajuste(i.codigo_ajuste) ind_beneficio
