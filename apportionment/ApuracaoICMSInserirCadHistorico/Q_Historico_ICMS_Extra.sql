-- Amounts paid or due outside the apportionment: debit or deduction codes flagged as such
-- (TIPO still has to be the group's).
--#include HistoricoIcmsEFD
   AND H.TIPO IN ('D', 'E')
   AND COALESCE(H.EXTRA_APURACAO, 0) = 1
   AND H.ESTORNO = :ESTORNO
   AND H.ID_HISTORICO_ICMS = :ID_HISTORICO
   AND H.EFD_GIA = 1
