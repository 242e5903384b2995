-- The entry rows of the document.
    from tresk_fis.v_nota_entrada_icms v
