       '0' "IND_PROP",
       ' ' "COD_PART",
