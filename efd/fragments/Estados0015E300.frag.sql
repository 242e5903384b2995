           and not exists (select 1 from tresk_fis.apuracao_difal d where d.id_apuracao_icms = :p_id_apuracao_icms)
        -- and the states of record 0015 without a row
        union
        select t.uf_dest
          from tresk_nfe.temp_inscricao_estadual_0015 t
         where not exists (select 1 from tresk_fis.apuracao_difal d
                            where d.id_apuracao_icms = :p_id_apuracao_icms and d.uf = t.uf_dest)) u
