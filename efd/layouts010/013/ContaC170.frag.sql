       coalesce(i.cod_cta_item, ' ') cod_cta,
       '0,00' vl_abat_nt,
