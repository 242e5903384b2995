 where d.id_apuracao_difal = cast(:p_id_apuracao_difal as numeric)
