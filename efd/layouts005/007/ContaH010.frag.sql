       '246' "COD_CTA",
