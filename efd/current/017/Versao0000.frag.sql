       '017' cod_ver,
