-- A received CT-e of model 57 in use keeps its key.
         case when trim(v.modelo) = '57' and v.situacao_nfe not in ('C', 'G') then v.chave_acesso end chave_cte,
