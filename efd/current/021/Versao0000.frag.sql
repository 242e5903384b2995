       '021' cod_ver,
