       -- the adjustment code built from the state of the company and the history: debits 00,
       -- credit reversals 01, credits 02, debit reversals 03, deductions 04 and deduction
       -- reversals 14; any other history has none
       case when h.tipo = 'D' and h.estorno = 0 then e.uf || '009999'
            when h.tipo = 'C' and h.estorno = 1 then e.uf || '019999'
            when h.tipo = 'C' and h.estorno = 0 then e.uf || '029999'
            when h.tipo = 'D' and h.estorno = 1 then e.uf || '039999'
--#include CodigosDeducaoE111
            else ' ' end cod_aj_apur,
