       ' ' tp_ligacao,
       ' ' cod_grupo_tensao,
