-- Exit bills of models 06, 28 and 29 only for a company of profile A.
     and (v.modelo not in ('06', '28', '29') or v.ind_perfil = 'A')
