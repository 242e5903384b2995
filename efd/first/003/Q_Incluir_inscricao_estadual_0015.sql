insert /*PRG# 8424*/ into tresk_nfe.temp_inscricao_estadual_0015 (uf_dest, inscricao_estadual_dest)
values (:UF_DEST, :INSCRICAO_ESTADUAL_DEST)
