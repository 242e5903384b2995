-- Exit bills for a company of a profile other than B.
     and nullif(v.ind_perfil, '') <> 'B'
