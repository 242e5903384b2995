select /*PRG# 8424*/ '0015' reg, x.uf_st, x.ie_st
  from (select distinct t.uf_dest uf_st, t.inscricao_estadual_dest ie_st
          from tresk_nfe.temp_inscricao_estadual_0015 t) x
 order by x.uf_st collate "C", x.ie_st
