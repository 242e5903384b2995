-- Layout 016 reads the C197 option too.
       case when coalesce(a.atividade_preponderante, 0) <> 0 then 1 else 0 end ind_ativ,
       a.gera_bloco_1400,
       coalesce(a.gera_bloco_k, 0) gera_bloco_k,
       coalesce(a.tipo_doc_bloco_k, 0) tipo_doc_bloco_k,
       coalesce(a.bloco_k_completo, 0) bloco_k_completo,
       coalesce(a.gera_registro_c197, 0) gera_registro_c197
