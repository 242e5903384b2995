     -- a BA line per ledger row holding the highest instalment number of its asset
     and c.numero_parcela = (select max(u.numero_parcela)
                               from tresk_fis.conta_corrente_ciap u
                              where u.id_bem = b.id_bem)
