       to_char(v.data_emissao, 'ddmmyyyy') dt_doc,
