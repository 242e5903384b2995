select /*PRG# 8819*/ 'K990' reg, cast(:QTD_LIN_K as text) qtd_lin_k
