       coalesce(d.cod_cta_item, ' ') cod_cta,
