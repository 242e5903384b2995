           -- the single-phase rows apart from the others, as C190 splits them
           and case when coalesce(s.tributacao_monofasica, 0) <> 0 then 1 else 0 end = g.grupo_monofasica
