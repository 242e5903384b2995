-- The period's options that row 0000 brings to the generator, and the layout type.
       coalesce(a.bloco_k_completo, 0) bloco_k_completo,
       coalesce(a.gera_registro_c197, 0) gera_registro_c197,
       coalesce(a.saida_credito_registro_e110, 0) saida_credito_registro_e110,
       coalesce(a.saida_registro_e111, 0) saida_registro_e111,
       coalesce(a.devolucao_saida_debito_e110, 0) devolucao_saida_debito_e110,
       coalesce(a.devolucao_saida_credito_e110, 0) devolucao_saida_credito_e110,
       coalesce(a.devolucao_saida_e111, 0) devolucao_saida_e111,
       case coalesce(a.bloco_k_completo, 0) when 2 then '0' when 0 then '1' else '2' end ind_tp_leiaute
