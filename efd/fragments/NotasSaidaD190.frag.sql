-- The exit rows of the document.
    from tresk_fis.v_nota_saida_icms v
