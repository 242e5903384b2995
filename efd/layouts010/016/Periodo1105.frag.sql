  -- cancelled documents only when the period counts them
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :id_apuracao_icms
 where c.id_invoice = :id_invoice
--#include SituacaoDasNotas1105
