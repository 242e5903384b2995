            when h.tipo = 'E' and h.estorno = 0 then e.uf || '049999'
            when h.tipo = 'E' and h.estorno = 1 then e.uf || '149999'
