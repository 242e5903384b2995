select /*PRG# 8819*/ distinct '0015' reg, t.uf_dest uf_st, t.inscricao_estadual_dest id_st
  from tresk_nfe.temp_inscricao_estadual_0015 t
