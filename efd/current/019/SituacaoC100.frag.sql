       t.cod_sit,
