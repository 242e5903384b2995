-- The entry rows block C reads: the entries' view.
          from tresk_fis.v_nota_entrada_icms e
