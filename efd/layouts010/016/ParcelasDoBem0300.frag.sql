   -- Layout 016: and the principal assets of such assets, even without an instalment of their own
   and (exists (select 1
                  from tresk_fis.conta_corrente_ciap c
                 where c.id_bem = b.id_bem
                   and c.data_referencia between :DATA_INICIAL and :DATA_FINAL)
        or exists (select 1
                     from tresk_fis.bem_agregado a
                     join tresk_fis.bem g on g.id_bem = a.id_agregado
                    where a.id_bem = b.id_bem
                      and g.codigo_empresa in (select tresk_fis.empresas_mesmo_cnpj(:codigo_empresa))
                      and (g.data_baixa is null or g.data_baixa between :DATA_INICIAL and :DATA_FINAL)
                      and exists (select 1
                                    from tresk_fis.conta_corrente_ciap c
                                   where c.id_bem = g.id_bem
                                     and c.data_referencia between :DATA_INICIAL and :DATA_FINAL)))
