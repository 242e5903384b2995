-- ICMS ST summary of a partial period, one row per state row; the deductions are shown but not
-- taken off the tax to pay.
--#include ResumoIcmsSTSubtotais
       greatest(x.bruto, 0) as imposto_recolher_icms,
       greatest(x.bruto, 0) as saldo_devedor_icms,
       case when x.bruto > 0 then 0 else abs(x.bruto) end as saldocr_trans_seguinte_icms
--#include ResumoIcmsSTBruto
                    + y.saldo_credor_icms + y.devolucao_icms) as bruto
--#include ResumoIcmsSTDoPeriodo
