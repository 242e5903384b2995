       -- the export declaration is the sales order, dated by the bill of lading
       0 ind_doc,
       i.id_ordem_venda nro_de,
       to_char(i.data_bl, 'ddmmyyyy') dt_de,
       0 nat_exp,
       substr(tresk.so_numero(i.numero_re), 1, 12) nro_re,
       to_char(i.data_bl, 'ddmmyyyy') dt_re,
