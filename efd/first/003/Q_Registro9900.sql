select /*PRG# 8424*/ '9900' reg, c.caracter reg_blc, c.numero qtd_reg_blc
--#include Registro9900
