-- Layout 016: a producer note's participant is the entry's own.
               (select cast(v.cod_part as text) from tresk_fis.v_nota_entrada_icms v
                 where v.id_nota_fiscal = :ID_NOTA_FISCAL limit 1),
