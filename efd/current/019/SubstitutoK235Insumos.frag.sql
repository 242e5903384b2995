         ' ' cod_ins_subst,
