-- Layout 007: C130 of the exit, an NFC-e too.
         where s.id_nota_fiscal = :ID_NOTA_FISCAL) d
