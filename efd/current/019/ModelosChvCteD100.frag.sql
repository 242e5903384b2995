-- The key is written for models 55, 57 and 67.
       case when d.modelo in ('55', '57', '67') then coalesce(d.chave_cte, ' ') else ' ' end chv_cte,
