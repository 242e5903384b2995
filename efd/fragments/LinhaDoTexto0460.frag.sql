-- line feeds become blanks in the greatest text
select /*PRG# 8819*/ '0460' "REG", o.cod_inf "COD_INF", substr(replace(max(o.txt_compl), chr(10), ' '), 1, 247) "TXT_COMPL",
