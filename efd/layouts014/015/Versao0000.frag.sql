       '015' cod_ver,
