select /*PRG# 8819*/ '0460' "REG", o.cod_inf "COD_INF", max(o.txt_compl) "TXT_COMPL",
