       ' ' cod_cta,
