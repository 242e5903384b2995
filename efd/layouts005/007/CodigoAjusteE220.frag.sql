       -- the code built from the state of the company and the history: debits 10, credit reversals 11,
       -- credits 12, debit reversals 13, deductions 14
       case when h.tipo = 'D' and h.estorno = 0 then e.uf || '109999'
            when h.tipo = 'C' and h.estorno = 1 then e.uf || '119999'
            when h.tipo = 'C' and h.estorno = 0 then e.uf || '129999'
            when h.tipo = 'D' and h.estorno = 1 then e.uf || '139999'
            when h.tipo = 'E' and h.estorno = 0 then e.uf || '149999'
            else ' ' end cod_aj_apur,
