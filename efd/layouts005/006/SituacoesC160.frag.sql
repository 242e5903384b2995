-- C160 of a model 01 or 04 exit, cancelled ones too.
           and trim(s.modelo) in ('01', '04')) x
