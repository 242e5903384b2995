-- A received CT-e (models 57 and 67) in use keeps its key.
         case when trim(v.modelo) in ('57', '67') and v.situacao_nfe not in ('C', 'G') then v.chave_acesso end chave_cte,
