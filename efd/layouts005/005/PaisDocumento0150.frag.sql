         '01058' cod_pais,
