       -- the export declaration of the invoice; NAT_EXP 1 when a container is an indirect export
       i.tipo_declaracao_exp ind_doc,
       i.numero_declaracao_exp nro_de,
       to_char(i.data_declaracao_exp, 'ddmmyyyy') dt_de,
       case when exists (select 1 from tresk_ven.container ci
                          where ci.id_invoice = i.id_invoice and ci.exportacao_indireta = 1) then 1 else 0 end nat_exp,
       case when i.tipo_declaracao_exp = 0 then substr(tresk.so_numero(i.numero_re), 1, 12) end nro_re,
       case when i.tipo_declaracao_exp = 0 then to_char(i.data_bl, 'ddmmyyyy') end dt_re,
