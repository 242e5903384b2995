       '020' cod_ver,
