     and v.com_fundersul
