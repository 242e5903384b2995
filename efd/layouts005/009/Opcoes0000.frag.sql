-- The period's options row 0000 brings to the generator (1400 and block K from 009 on).
       case when coalesce(a.atividade_preponderante, 0) <> 0 then 1 else 0 end ind_ativ,
       a.gera_bloco_1400,
       coalesce(a.gera_bloco_k, 0) gera_bloco_k
