       to_char(v.data_emissao, 'ddmmyyyy') dt_doc,
       -- layout 016: the ninth field, the collection document, blank
       ' ' num_da,
