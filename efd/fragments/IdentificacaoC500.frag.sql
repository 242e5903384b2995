-- The model, situation, series, number and date of a bill.
       d.modelo cod_mod,
       d.cod_sit,
       substr(d.serie, 1, 3) ser,
       ' ' sub,
       ' ' cod_cons,
       substr(d.documento, 1, 9) num_doc,
       to_char(d.data_emissao, 'ddmmyyyy') dt_doc,
