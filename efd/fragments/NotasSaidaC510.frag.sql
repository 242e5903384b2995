-- The exit rows the items are read from.
    from tresk_fis.v_nota_saida_icms v
