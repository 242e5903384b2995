insert into tresk_nfe.temp_inscricao_estadual_0015 (uf_dest, inscricao_estadual_dest)
values (:uf_dest, :inscricao_estadual_dest)
