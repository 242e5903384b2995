-- The municipalities of origin and destination: of a CT-e model, and of every issued document.
       case when (d.modelo in ('57', '63', '67') or d.ind_oper = 1) and not x.cancelado
            then cast(d.mun_origem as text) else ' ' end cod_mun_orig,
       case when (d.modelo in ('57', '63', '67') or d.ind_oper = 1) and not x.cancelado
            then cast(d.mun_destino as text) else ' ' end cod_mun_dest,
