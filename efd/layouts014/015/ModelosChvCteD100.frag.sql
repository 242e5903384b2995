-- The key is written for models 55 and 57.
       case when d.modelo in ('55', '57') then coalesce(d.chave_cte, ' ') else ' ' end chv_cte,
