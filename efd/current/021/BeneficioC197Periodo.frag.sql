-- IND_BENEFICIO: a document adjustment's as it was recorded (a closed month writes what it was
-- filed with); the other lines take their code's setting.
       , coalesce(max(u.ind_beneficio), tresk_fis.ind_beneficio_ajuste(substr(u.cod_aj, 1, 10))) ind_beneficio
