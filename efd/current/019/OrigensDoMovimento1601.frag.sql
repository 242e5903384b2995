     and ((m.origem = 'B' and ce.mov_manuais_1601 = 1)
          or (m.origem = 'R' and ce.mov_receber_1601 = 1)
          or (m.origem = 'O' and ce.mov_contra_partida_1601 = 1)
          or (m.origem = 'C' and ce.mov_extrato_1601 = 1))
