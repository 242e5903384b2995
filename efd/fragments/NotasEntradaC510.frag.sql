-- The entry rows the items are read from.
    from tresk_fis.v_nota_entrada_icms v
