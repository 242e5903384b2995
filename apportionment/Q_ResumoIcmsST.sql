-- ICMS ST summary, one row per state row of the period (a state without lines sums to zero).
--#include ResumoIcmsSTSubtotais
       x.imposto_recolher_bruto as imposto_recolher,
       -- not floored after the deduction
       case when x.imposto_recolher_bruto > 0 then x.imposto_recolher_bruto - x.deducao_icms else 0 end
         as imposto_recolher_icms,
       case when x.imposto_recolher_bruto > 0 then x.imposto_recolher_bruto else 0 end as saldo_devedor_icms,
       case when x.imposto_recolher_bruto > 0 then 0 else abs(x.imposto_recolher_bruto) end
         as saldocr_trans_seguinte_icms
--#include ResumoIcmsSTBruto
                    + y.saldo_credor_icms + y.devolucao_icms) as imposto_recolher_bruto
--#include ResumoIcmsSTDoPeriodo
 order by x.uf collate "C"
