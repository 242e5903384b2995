-- Layout 016: the producer notes of the settled purchase but single-sheet ones, one line each.
         where ne.id_nota_fiscal = :ID_NOTA_FISCAL
           and coalesce(trim(p.modelo_documento_fiscal), ' ') <> '7'
         group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
