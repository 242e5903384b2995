-- Records 5200 and 5400: issue date, kind, series, number and participant; a void document
-- (02 to 05) keeps only its kind, series and number.
       case when d.cod_sit in ('02', '03', '04', '05') then ' ' else to_char(d.data_emissao, 'DDMMYYYY') end "DT_EMISSAO",
       lpad(d.codigo_chave, 2, '0') "TIP_DOC",
       lpad(substr(replace(coalesce(d.serie, ''), ' ', ''), 1, 3), 3, ' ') "SER",
       substr(d.documento, 1, 9) "NUM_DOC",
       case when d.cod_sit in ('02', '03', '04', '05') then ' ' else cast(d.cod_part as text) end "COD_REMETENTE",
