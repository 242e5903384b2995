select /*PRG# 8819*/ '9900' reg, c.caracter reg_blc, c.numero qtd_reg_blc
--#include Registro9900
