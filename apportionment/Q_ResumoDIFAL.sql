-- DIFAL (origem 'D') summary, one row per state row of the period. The amount to pay and the debit
-- balance are the stored ones; only the totals beside them are computed here.
--#include ResumoDIFALSubtotais
--#include ResumoDIFALRecolher
               coalesce(d.valor_entrada_difal, 0) as valor_imposto_difal_credito,
--#include ResumoDIFALColunasAjustes
--#include ResumoDIFALSaldos
               0 as valor_saida_fcp, 0 as valor_entrada_fcp
--#include ResumoDIFALDoPeriodo
         where d.id_apuracao_icms = :p_id_apuracao_icms
           and d.origem = 'D') x
 order by x.uf collate "C"
