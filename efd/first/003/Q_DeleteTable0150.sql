delete /*PRG# 8424*/ from tresk_nfe.temp_inscricao_estadual_0150
