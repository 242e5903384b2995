-- No exit bills for a company of profile B.
     and v.ind_perfil <> 'B'
