-- The company's registrations as substitute in other states, one line per state and
-- registration, in a fixed order so that two runs over the same data write the same file.
select x.reg, x.uf_st, x.id_st
  from (select distinct '0015' reg,
               t.uf_dest uf_st,
               t.inscricao_estadual_dest id_st
          from tresk_nfe.temp_inscricao_estadual_0015 t) x
 order by x.uf_st collate "C", x.id_st collate "C"
