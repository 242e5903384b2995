-- C130 of the exit, but an NFC-e.
         where s.id_nota_fiscal = :ID_NOTA_FISCAL
           and coalesce(trim(s.modelo), '') <> '65') d
