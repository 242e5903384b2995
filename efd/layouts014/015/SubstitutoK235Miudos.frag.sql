         case when t.cod_ins_subst = '0' then ' ' else left(t.cod_ins_subst, 60) end cod_ins_subst,
