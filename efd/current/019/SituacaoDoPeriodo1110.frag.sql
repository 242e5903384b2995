  -- with the cancelled rule of record 1105
  join tresk_fis.apuracao_icms a on a.id_apuracao_icms = :ID_APURACAO_ICMS
 where c0.id_container = :ID_CONTAINER
   and v.codigo_produto ~ '^[0-9]+$'
   and cast(v.codigo_produto as numeric) = :CODIGO_PRODUTO
--#include SituacaoDasNotas1105
