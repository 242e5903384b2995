       case when p.cod_ins_subst = '0' then ' ' else left(p.cod_ins_subst, 60) end cod_ins_subst,
