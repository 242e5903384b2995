-- IND_BENEFICIO: a document adjustment's as it was recorded (a closed month writes what it was
-- filed with); the other lines take their code's setting as the month was closed, or of
-- now while it is open.
       , coalesce(max(u.ind_beneficio), tresk_fis.ind_beneficio_ajuste(cast(:ID_APURACAO_ICMS as numeric), substr(u.cod_aj, 1, 10))) ind_beneficio
