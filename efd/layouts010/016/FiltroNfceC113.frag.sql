-- Layout 016: the NFC-e of a manual exit, one line each.
           and m.codigo = '65'
         group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11
