       case when coalesce(a.atividade_preponderante, 0) <> 0 then 1 else 0 end ind_ativ,
       a.gera_bloco_1400
