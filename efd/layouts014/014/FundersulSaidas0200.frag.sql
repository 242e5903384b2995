         -- Layout 014: the D197 exits are those with a FUNDERSUL value
         v.valor_fundersul > 0 com_fundersul,
