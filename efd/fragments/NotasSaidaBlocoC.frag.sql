-- The exit rows block C reads: the exits' view.
          from tresk_fis.v_nota_saida_icms s
