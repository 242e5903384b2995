-- Layout 014: the municipalities of origin and destination of a CT-e model, whatever the
-- document's situation.
       case when d.modelo in ('57', '63', '67') then cast(d.mun_origem as text) else ' ' end cod_mun_orig,
       case when d.modelo in ('57', '63', '67') then cast(d.mun_destino as text) else ' ' end cod_mun_dest,
