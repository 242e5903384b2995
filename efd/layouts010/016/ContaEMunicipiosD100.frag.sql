-- The account, and the municipalities of a CT-e model or of an issued document in use.
       case when x.cancelado then ' ' else coalesce(nullif(d.cod_cta, ''), ' ') end cod_cta,
       case when (d.cod_mod in ('57', '63', '67') or d.ind_oper = '1') and not x.cancelado
            then cast(d.mun_orig as text) else ' ' end mun_orig,
       case when (d.cod_mod in ('57', '63', '67') or d.ind_oper = '1') and not x.cancelado
            then cast(d.mun_dest as text) else ' ' end mun_dest,
