select /*PRG# 8424*/ 'E220' reg,
--#include LinhasDeAjusteE111
 where a.id_apuracao_icms = :id_apuracao_icms
 order by t.id_historico_icms, t.id_apuracao_icms_item
