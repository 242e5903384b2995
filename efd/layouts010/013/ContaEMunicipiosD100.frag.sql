-- The account, and the municipalities of a CT-e model.
       case when x.cancelado then ' ' else coalesce(d.cod_cta, ' ') end cod_cta,
       case when d.cod_mod in ('57', '63', '67') then cast(d.mun_orig as text) end mun_orig,
       case when d.cod_mod in ('57', '63', '67') then cast(d.mun_dest as text) end mun_dest,
