       -- the export declaration of the invoice
       i.tipo_declaracao_exp ind_doc,
       i.numero_declaracao_exp nro_de,
       to_char(i.data_declaracao_exp, 'ddmmyyyy') dt_de,
       0 nat_exp,
       substr(tresk.so_numero(i.numero_re), 1, 12) nro_re,
       to_char(i.data_bl, 'ddmmyyyy') dt_re,
