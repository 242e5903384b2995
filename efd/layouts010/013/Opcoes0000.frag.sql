-- The period's options row 0000 brings to the generator: 1400 and block K.
       case when coalesce(a.atividade_preponderante, 0) <> 0 then 1 else 0 end ind_ativ,
       a.gera_bloco_1400,
       coalesce(a.gera_bloco_k, 0) gera_bloco_k,
       coalesce(a.tipo_doc_bloco_k, 0) tipo_doc_bloco_k,
       coalesce(a.bloco_k_completo, 0) bloco_k_completo
